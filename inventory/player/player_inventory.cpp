/*
 * Ties the player's object to the inventory grids: a bag panel is picked at creation from the
 * saved level, and the grids are looked up at start. While the component is enabled, inventory
 * events move the maxima on equip and unequip, raise the current values on consumption and resize
 * the bag for backpacks. A resize first drops the stacks past the new size, then changes the grid,
 * then drops whatever the smaller grid gave up. Handlers can run before start, so they reach the
 * bag through bag() and not through mainInventory alone.
 */
#include "inventory/player/player_inventory.h"

#include "inventory/actions/tooltip.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

#include <array>
#include <string_view>

namespace {
// The delay given to scheduleCall, so that the refresh runs after the consume event and not inside
// its handler.
constexpr float kRefreshAfterConsume = 0.5f;

// The attribute names the statistics know, and the pair of values each one moves.
struct Statistic {
    std::string_view name;
    // Pointers to members, applied with this->*, let one lookup serve every statistic in the
    // table.
    float PlayerInventory::*maximum;
    float PlayerInventory::*current;
};
constexpr std::array<Statistic, 4> kStatistics = {{
    {"Health", &PlayerInventory::maxHealth, &PlayerInventory::currentHealth},
    {"Mana", &PlayerInventory::maxMana, &PlayerInventory::currentMana},
    {"Armor", &PlayerInventory::maxArmor, &PlayerInventory::currentArmor},
    {"Damage", &PlayerInventory::maxDamage, &PlayerInventory::currentDamage},
}};

// The match is exact, case included. Null means the attribute is no statistic, as with "Slots",
// and the callers pass over it.
const Statistic* statisticNamed(std::string_view name) {
    for (const Statistic& statistic : kStatistics) {
        if (statistic.name == name) {
            return &statistic;
        }
    }
    return nullptr;
}

// The grid a backpack of this many slots gives, or none for a size the bag does not come in.
bool gridForSize(std::int32_t size, std::int32_t& width, std::int32_t& height) {
    // Each listed size equals width times height, so 24 gives 6 x 4. For other sizes the outputs
    // keep the caller's values.
    switch (size) {
    case 3: width = 3; height = 1; return true;
    case 6: width = 3; height = 2; return true;
    case 12: width = 4; height = 3; return true;
    case 16: width = 4; height = 4; return true;
    case 24: width = 6; height = 4; return true;
    default: return false;
    }
}
} // namespace

void PlayerInventory::onCreate() { chooseBag(); }

void PlayerInventory::chooseBag() {
    if (inventorys.empty()) {
        return;
    }
    // A missing key counts as level 1.
    const std::int32_t level = persistence::SlotKeys::has("BagPack") ? persistence::SlotKeys::getInt("BagPack") : 1;
    std::size_t index = 0;
    // Levels count from 1 and the list from 0, so level 2 takes inventorys[1]. Without the lower
    // bound, level 0 would pass the size test and give index -1.
    if (level >= 1 && static_cast<std::size_t>(level) <= inventorys.size()) {
        index = static_cast<std::size_t>(level - 1);
    } else {
        dw::log::error("bag level {} has no bag panel; the first bag panel is used", level);
    }
    inventory = inventorys[index];
}

// Setting mainInventory matters here: bag() prefers it, so choosing a panel alone would leave the
// former grid in use.
void PlayerInventory::assgin() {
    chooseBag();
    mainInventory = inventory::gridOf(inventory.get());
}

void PlayerInventory::onEnable() {
    // Handlers of one event run in the order they subscribe: the backpack resize comes before
    // the statistics.
    m_subscriptions = {
        Inventory::ItemEquip.subscribe([this](std::shared_ptr<Item> item) { OnBackpack(item); }),
        Inventory::UnEquipItem.subscribe([this](std::shared_ptr<Item> item) { UnEquipBackpack(item); }),
        Inventory::ItemEquip.subscribe([this](std::shared_ptr<Item> item) { OnGearItem(item); }),
        Inventory::ItemConsumed.subscribe([this](std::shared_ptr<Item> item) { OnConsumeItem(item); }),
        Inventory::UnEquipItem.subscribe([this](std::shared_ptr<Item> item) { OnUnEquipItem(item); }),
        Inventory::ItemEquip.subscribe([this](std::shared_ptr<Item> item) { EquipWeapon(item); }),
        Inventory::UnEquipItem.subscribe([this](std::shared_ptr<Item> item) { UnEquipWeapon(item); }),
    };
}

void PlayerInventory::onDisable() {
    // Subscriptions are paired with their events by position, so this order must mirror the list
    // in onEnable. The size test makes a call with nothing subscribed harmless.
    if (m_subscriptions.size() == 7) {
        Inventory::ItemEquip.unsubscribe(m_subscriptions[0]);
        Inventory::UnEquipItem.unsubscribe(m_subscriptions[1]);
        Inventory::ItemEquip.unsubscribe(m_subscriptions[2]);
        Inventory::ItemConsumed.unsubscribe(m_subscriptions[3]);
        Inventory::UnEquipItem.unsubscribe(m_subscriptions[4]);
        Inventory::ItemEquip.unsubscribe(m_subscriptions[5]);
        Inventory::UnEquipItem.unsubscribe(m_subscriptions[6]);
    }
    m_subscriptions.clear();
}

void PlayerInventory::onStart() {
    // A database assigned beforehand is kept.
    if (!inputManagerDatabase) {
        inputManagerDatabase = world().resources().load<InputManager>("InputManager");
    }
    if (dw::SceneObject* panel = craftSystem.get()) {
        cS = panel->getComponent<CraftSystem>();
    }
    if (dw::SceneObject* tagged = world().findWithTag("Tooltip")) {
        toolTip = tagged->getComponent<Tooltip>();
    }
    mainInventory = inventory::gridOf(inventory.get());
    characterSystemInventory = inventory::gridOf(characterSystem.get());
    craftSystemInventory = inventory::gridOf(craftSystem.get());
}

// Equipping raises the maximum alone: an Armor value of 5 takes maxArmor from 0 to 5 and leaves
// currentArmor at 0. The item and its attribute list must not be null.
void PlayerInventory::OnGearItem(const std::shared_ptr<Item>& item) {
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        if (const Statistic* statistic = statisticNamed(attribute.attributeName)) {
            this->*statistic->maximum += static_cast<float>(attribute.attributeValue);
        }
    }
}

// Mirrors OnGearItem, so the same attributes must still be on the item when it comes off. Current
// values are not touched.
void PlayerInventory::OnUnEquipItem(const std::shared_ptr<Item>& item) {
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        if (const Statistic* statistic = statisticNamed(attribute.attributeName)) {
            this->*statistic->maximum -= static_cast<float>(attribute.attributeValue);
        }
    }
}

void PlayerInventory::OnConsumeItem(const std::shared_ptr<Item>& item) {
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        if (const Statistic* statistic = statisticNamed(attribute.attributeName)) {
            const float raised = this->*statistic->current + static_cast<float>(attribute.attributeValue);
            // Capped at the maximum: from 60 of 100, a value of 30 gives 90 and a value of 50
            // gives 100.
            this->*statistic->current = raised > this->*statistic->maximum ? this->*statistic->maximum : raised;
        }
    }
    scheduleCall("PlayerStorageUpdateList", kRefreshAfterConsume, [this] { PlayerStorageUpdateList(); });
}

void PlayerInventory::OnBackpack(const std::shared_ptr<Item>& item) {
    if (item->itemType != ItemType::Backpack) {
        return;
    }
    for (const ItemAttribute& attribute : *item->itemAttributes) {
        if (Inventory* grid = bag()) {
            grid->sortItems();
        }
        // On a backpack this attribute carries the new bag size in slots.
        if (attribute.attributeName == "Slots") {
            changeInventorySize(attribute.attributeValue);
        }
    }
}

void PlayerInventory::UnEquipBackpack(const std::shared_ptr<Item>& item) {
    if (item->itemType == ItemType::Backpack) {
        // With the default of 12 the bag returns to 4 x 3.
        changeInventorySize(normalSize);
    }
}

void PlayerInventory::EquipWeapon(const std::shared_ptr<Item>&) {}

void PlayerInventory::UnEquipWeapon(const std::shared_ptr<Item>&) {}

Inventory* PlayerInventory::bag() const {
    // The event handlers may run before this component starts (the saved equipment is put on
    // while the scene starts): the bag panel is known from creation on.
    if (Inventory* grid = mainInventory.get()) {
        return grid;
    }
    return inventory::gridOf(inventory.get());
}

bool PlayerInventory::dropOnGround(const std::shared_ptr<Item>& stack) {
    return inventory::placeOnGround(stack, object().position()) != nullptr;
}

void PlayerInventory::dropTheRestItems(std::int32_t size) {
    Inventory* grid = bag();
    if (!grid || size < 0) {
        return;
    }
    // The cut goes by list position, so the list is brought up to date first. With 8 stacks and a
    // size of 6, the stacks at positions 6 and 7 go.
    grid->updateItemList();
    if (grid->ItemsInInventory.size() <= static_cast<std::size_t>(size)) {
        return;
    }
    // A stack goes to the ground or stays in the bag, never both.
    const std::vector<std::shared_ptr<Item>> rest(grid->ItemsInInventory.begin() + size, grid->ItemsInInventory.end());
    // The loop runs over its own copy of the list's tail, so removing item objects cannot disturb
    // it, and the shared pointers keep each stack alive meanwhile.
    for (const auto& stack : rest) {
        dw::SceneObject* itemObject = grid->getItemObject(stack);
        // The item object goes only once the stack lies on the ground. A stack without an item
        // object is not dropped at all.
        if (itemObject && dropOnGround(stack)) {
            inventory::removeItemObject(*itemObject);
        }
    }
    grid->updateItemList();
}

void PlayerInventory::changeInventorySize(std::int32_t size) {
    dropTheRestItems(size);
    Inventory* grid = bag();
    std::int32_t width = 0;
    std::int32_t height = 0;
    if (!grid || !gridForSize(size, width, height)) {
        return;
    }
    // Stacks that stayed for want of ground keep their slots: the grid shrinks no further.
    grid->updateItemList();
    // For example, going from 24 slots to 12 with 15 stacks and no ground leaves all 15 in the
    // list, so the grid stays 6 x 4.
    if (grid->ItemsInInventory.size() > static_cast<std::size_t>(width * height)) {
        dw::log::error("the bag cannot shrink to {} slots: {} stacks have nowhere else to go", width * height,
                       grid->ItemsInInventory.size());
        return;
    }
    grid->width = width;
    grid->height = height;
    // A short list can still lose stacks here, since a stack may sit in a slot beyond the new
    // grid. These have already left the bag, so a failed drop can only be logged.
    for (const auto& stack : grid->updateSlotAmount()) {
        if (!dropOnGround(stack)) {
            dw::log::error("{} x{} left the bag with no ground to go to", stack->itemName, stack->itemValue);
        }
    }
    grid->adjustInventorySize();
}

void PlayerInventory::PlayerStorageUpdateList() {
    if (Inventory* grid = bag()) {
        grid->PlayerStorageUpdateList();
    }
}

void PlayerInventory::togglePanel(Inventory* grid) {
    if (!grid) {
        return;
    }
    if (grid->object().activeSelf()) {
        // The tooltip is taken down with the panel, or it could stay on screen for an item no
        // longer shown.
        if (Tooltip* tip = toolTip.get()) {
            tip->deactivateTooltip();
        }
        grid->closeInventory();
    } else {
        grid->openInventory();
    }
}

void PlayerInventory::onUpdate() {
    // Without the database no key bindings are known.
    if (!inputManagerDatabase) {
        return;
    }
    const dw::InputState& input = dw::InputState::of(world());
    if (input.wasPressedThisFrame(inputManagerDatabase->CharacterSystemKeyCode)) {
        togglePanel(characterSystemInventory.get());
    }
    if (input.wasPressedThisFrame(inputManagerDatabase->InventoryKeyCode)) {
        togglePanel(mainInventory.get());
    }
    // Crafting does not go through togglePanel because closing it takes one more step:
    // backToInventory runs before the panel closes.
    if (input.wasPressedThisFrame(inputManagerDatabase->CraftSystemKeyCode)) {
        if (Inventory* grid = craftSystemInventory.get()) {
            if (!grid->object().activeSelf()) {
                grid->openInventory();
            } else {
                if (CraftSystem* craft = cS.get()) {
                    craft->backToInventory();
                }
                if (Tooltip* tip = toolTip.get()) {
                    tip->deactivateTooltip();
                }
                grid->closeInventory();
            }
        }
    }
}
