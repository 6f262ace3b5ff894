/*
 * Builds a complete inventory interface with a player, a storage box and a controller, and gives
 * tests the gestures to operate it. SetUp creates these objects, links them, subscribes to the
 * item announcements and runs one step before a test begins. Gestures go through screen positions:
 * at arranges the layouts and finds an element's centre, and drag and click feed such points to
 * the pointer input. Tests then read results from the slots, from the pickups in the world, or
 * from events, which collects announcements in order.
 */
#pragma once

// The player's whole inventory interface, as the gameplay scene builds it, driven through the
// pointer's hit testing: press, drag and release at the elements' positions on screen.

#include "inventory/inventory_fixture.h"

#include "inventory/actions/consume_item.h"
#include "inventory/actions/tooltip.h"
#include "inventory/crafting/craft_result_slot.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/crafting/working_station.h"
#include "inventory/drag/drag_item.h"
#include "inventory/hud/inventory_hud_builder.h"
#include "inventory/inventory_host.h"
#include "inventory/panel_markers.h"
#include "inventory/player/player_inventory.h"
#include "inventory/storage/storage_inventory.h"
#include "gameplay/pick_up_item.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"

#include <string>
#include <vector>

inline constexpr auto kSecondary = dw::PointerButton::Secondary;

// The base of the interaction tests. It adds the interface and its helpers to InventoryTest, whose
// world and canvas it builds on.
class InteractionTest : public InventoryTest {
protected:
    // The order matters: the database comes first, because the settings and the blueprints both
    // read it, and the interface comes before the player, the box and the controller, which are
    // handed references into it.
    void SetUp() override {
        InventoryTest::SetUp();
        m_database = interactionDatabase();
        inventory::HudSettings settings;
        settings.itemDatabase = m_database;
        settings.bagWidth = 5;
        settings.bagHeight = 5;
        // Kept so that a test can build another box later with the same settings.
        m_settings = settings;
        {
            dw::World::ConstructionScope scope(world());
            hud = inventory::buildInventoryHud(world(), &canvas(), settings);
            player = &world().createObject("Player");
            owner = &inventory::addPlayerInventory(*player, hud);
            // Hungry and thirsty, so food is eaten; the needs stand still.
            vitals = &player->addComponent<dw::fps::PlayerVitals>();
            vitals->hungerRate = 0.0f;
            vitals->thirstRate = 0.0f;
            vitals->setHungerPoints(50.0f);
            vitals->setThirstPoints(50.0f);
            box = &world().createObject("StorageBox");
            box->setPosition({1.0f, 0.0f, 0.0f});
            storageBox = &inventory::addStorageBox(*box, hud, settings);
            // Tests rely on these two numbers. They advance 0.6 to get past the 0.5 delay, and
            // move the player to x = 20, which is 19 from the box at x = 1 and well beyond 5.
            storageBox->timeToOpenStorage = 0.5f;
            storageBox->distanceToOpenStorage = 5;
            hud.craft->object().getComponent<CraftSystem>()->blueprintDatabase = blueprints();
            // The controller's own scene start is another subject; only its references are used.
            dw::SceneObject& controllerObject = world().createObject("GameController");
            // The object is made inactive before the component is added, so the controller never
            // sits on an active object.
            controllerObject.setActive(false);
            controller = &controllerObject.addComponent<GameController>();
            controller->takeInventoryHud(hud, player, box);
            controller->fps = vitals;
            // The controller is reachable in two ways, as the global instance and as the
            // inventory's host, and both must name the same object. A test without food rules
            // replaces only the host, with null.
            GameController::_instance = controller;
            inventory::setHost(controller);
        }
        // The announcements become short texts such as "equip Cap" in one list, so a test can
        // check their order across kinds. The callbacks hold this and must not be called once the
        // fixture object is gone. Subscribing before the first step means that anything announced
        // during start-up would show in events too.
        Inventory::ItemEquip.subscribe([this](std::shared_ptr<Item> item) { events.push_back("equip " + item->itemName); });
        Inventory::UnEquipItem.subscribe(
            [this](std::shared_ptr<Item> item) { events.push_back("unequip " + item->itemName); });
        Inventory::ItemConsumed.subscribe(
            [this](std::shared_ptr<Item> item) { events.push_back("consume " + item->itemName); });
        world().step();
        // The player acts once the bag holds what was saved.
        hud.bag->ensureRebuilt();
    }

    // The test items: small stack limits so every row of the stack rules is reachable.
    static std::shared_ptr<ItemDataBaseList> interactionDatabase() {
        auto db = testDatabase();
        auto add = [&](std::string name, std::int32_t id, std::int32_t maxStack, ItemType type,
                       std::vector<ItemAttribute> attributes = {}) {
            auto item = std::make_shared<Item>();
            item->itemName = std::move(name);
            item->itemID = id;
            item->itemDesc = item->itemName + " desc";
            item->itemIcon.resourcePath = "Items/" + item->itemName;
            item->itemModel.resourcePath = "Pickups/" + item->itemName;
            item->maxStack = maxStack;
            item->itemType = type;
            *item->itemAttributes = std::move(attributes);
            db->itemList.push_back(item);
        };
        add("Log", 100, 10, ItemType::None);
        add("Cap", 101, 1, ItemType::Head, {{"Health", 20}, {"Armor", 5}});
        add("Ring", 102, 1, ItemType::Ring);
        add("Bag24", 103, 1, ItemType::Backpack, {{"Slots", 24}});
        add("Bag10", 104, 1, ItemType::Backpack, {{"Slots", 10}});
        add("Shells", 105, 30, ItemType::Kit_Ammo);
        add("Potion", 106, 10, ItemType::Consumable, {{"Health", 50}});
        add("Rope", 42, 20, ItemType::None);
        add("Plank", 47, 20, ItemType::None);
        add("Rifle", 107, 1, ItemType::Kit_Weapon);
        add("Crossbow", 108, 1, ItemType::Kit_Weapon);
        // Runs over the whole list, so items of the shared database that have no model get a path
        // as well. Paths already set are kept.
        for (auto& item : db->itemList) {
            if (item->itemModel.empty()) item->itemModel.resourcePath = "Pickups/" + item->itemName;
        }
        return db;
    }

    // Rope from 2 Wood and 1 Stone; Plank from 2 Wood twice (one stack of 2 serves both).
    std::shared_ptr<BlueprintDatabase> blueprints() const {
        auto db = std::make_shared<BlueprintDatabase>();
        Blueprint rope;
        // The two lists run in parallel: amount[i] belongs to ingredients[i], so they must keep
        // the same length and order.
        rope.ingredients = {45, 43};
        rope.amount = {2, 1};
        rope.finalItem = m_database->getItemByID(42);
        rope.amountOfFinalItem = 1;
        Blueprint plank;
        plank.ingredients = {45, 45};
        plank.amount = {2, 2};
        plank.finalItem = m_database->getItemByID(47);
        plank.amountOfFinalItem = 3;
        db->blueprints = {rope, plank};
        return db;
    }

    // Slots and items by 0-based slot number.
    static dw::SceneObject& slot(Inventory& grid, std::size_t index) { return *grid.slots().at(index); }
    // Returns null for an empty slot, so a test that dereferences the result is also claiming that
    // the slot is filled. An index past the grid throws in slot instead of reading outside it.
    static dw::SceneObject* itemAt(Inventory& grid, std::size_t index) {
        dw::SceneObject& s = slot(grid, index);
        return s.childCount() > 0 ? s.child(0) : nullptr;
    }
    // Gives the live Item and not a copy, so tests can compare it by identity or change its amount
    // in place. Null stands for an empty slot or a child without a holder.
    static std::shared_ptr<Item> stackAt(Inventory& grid, std::size_t index) {
        dw::SceneObject* item = itemAt(grid, index);
        ItemOnObject* holder = item ? item->getComponent<ItemOnObject>() : nullptr;
        return holder ? holder->item : nullptr;
    }

    dw::PointerInput& pointer() { return dw::PointerInput::of(world()); }

    // Where an element is on screen, with every layout brought up to date first.
    glm::vec2 at(const dw::SceneObject& object) {
        dw::LayoutGroup::arrangeAll(canvas());
        const auto* rect = object.getComponent<dw::LayoutRect>();
        EXPECT_TRUE(rect) << object.name() << " has no rectangle";
        return rect ? rect->screenRect().center() : glm::vec2(0.0f);
    }
    // A point over no interface element: the world.
    static glm::vec2 overTheWorld() { return {960.0f, 1060.0f}; }

    // Moves in four equal parts, so a drag from x = 0 to x = 100 passes 25, 50, 75 and 100. The
    // last move already lies on the target, so the element there has been hovered before the
    // release.
    void dragTo(glm::vec2 from, glm::vec2 to) {
        pointer().pointerDown(from);
        for (int i = 1; i <= 4; ++i) pointer().pointerMove(from + (to - from) * (static_cast<float>(i) / 4.0f));
        pointer().pointerUp(to);
    }
    // Both points are worked out before the press. The target therefore stays where it was on
    // screen, even if picking up the source changes the layout.
    void drag(const dw::SceneObject& from, const dw::SceneObject& to) { dragTo(at(from), at(to)); }
    // Press and release share one point with no move between them, so the gesture does not turn
    // into a drag. No step is run, so checks directly after a click see only what the click did at
    // once.
    void click(const dw::SceneObject& object, dw::PointerButton button = dw::PointerButton::Primary) {
        const glm::vec2 p = at(object);
        pointer().pointerDown(p, button);
        pointer().pointerUp(p, button);
    }
    // One step runs with the key down and one after its release. Without the second, pressing the
    // same key again would not be seen as a new press.
    void pressKey(const std::string& key) {
        dw::InputState::of(world()).keyDown(key);
        world().step();
        dw::InputState::of(world()).keyUp(key);
        world().step();
    }

    // The pickups lying in the world, "Log 6" each.
    std::vector<std::string> pickups() const {
        std::vector<std::string> found;
        for (PickUpItem* pickup : const_cast<InteractionTest*>(this)->world().findComponents<PickUpItem>(true)) {
            if (pickup->item) found.push_back(pickup->item->itemName + " " + std::to_string(pickup->item->itemValue));
        }
        return found;
    }

    inventory::InventoryHud hud;
    inventory::HudSettings m_settings;
    std::shared_ptr<ItemDataBaseList> m_database;
    // These pointers own nothing; the objects belong to the world. A test that destroys the box
    // must not use box or storageBox afterwards.
    dw::SceneObject* player = nullptr;
    PlayerInventory* owner = nullptr;
    dw::SceneObject* box = nullptr;
    StorageInventory* storageBox = nullptr;
    GameController* controller = nullptr;
    dw::fps::PlayerVitals* vitals = nullptr;
    std::vector<std::string> events;
};
