// The pickup mode, the bag upgrade, the daily spin and rewarded-video payouts, and opening the
// bag.
#include "gameplay/game_controller.h"

#include "gameplay/game_controller_constants.h"
#include "inventory/item_on_object.h"
#include "inventory/player/player_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"

#include <array>

namespace {

constexpr dw::Colour kAutoColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kOpenLargerBagDelay = 0.7f;
constexpr std::int32_t kLargeBag = 2;
// Spin prizes 1 to 6: Apple, Meat, Coconut, Wood, Stone, Metal.
constexpr std::array<std::int32_t, 6> kSpinPrizes = {36, 46, 37, 45, 43, 40};
constexpr std::int32_t kRawhide = 41;

// Carries the stacks of the small bag into the larger one, in slot order. The larger panel may
// hold copies from its own rebuild at scene start, older than the bag in use; those go.
void carryStacks(Inventory& from, Inventory& to) {
    to.cancelCall("FetchFromdata");
    dw::World& world = to.world();
    for (dw::SceneObject* slot : to.slots()) {
        while (slot->childCount() > 0) {
            world.destroyImmediate(*slot->child(0));
        }
    }
    const auto targetSlots = to.slots();
    std::size_t next = 0;
    for (dw::SceneObject* slot : from.slots()) {
        ItemOnObject* holder = Inventory::itemIn(*slot);
        if (!holder || holder->object().isDestroyPending()) {
            continue;
        }
        if (next >= targetSlots.size()) {
            dw::log::error("bag upgrade: the larger bag has fewer slots than the small one; '{}' stays behind",
                           holder->item ? holder->item->itemName : std::string("?"));
            continue;
        }
        dw::SceneObject& itemObject = holder->object();
        itemObject.setParent(targetSlots[next++]);
        itemObject.setLocalPosition(glm::vec3(0.0f));
    }
    from.updateItemList();
    to.updateItemList();
    to.stackableSettings();
    // The larger bag saves from now on, starting from the stacks it was handed.
    to.takeOverSavedBag(&from);
}

} // namespace

void GameController::AutoPickItemHandler() {
    ButtonSounds();
    dw::Image* icon = AutoImage.get();
    if (dw::prefs().getString("PickItemMode", "Mannual") == "Auto") {
        dw::prefs().setString("PickItemMode", "Mannual");
        if (icon) icon->setColour(dw::kWhite);
    } else {
        dw::prefs().setString("PickItemMode", "Auto");
        if (icon) icon->setColour(kAutoColour);
    }
}

void GameController::PickupItemOnGround() { dailyrewardflg = true; }

void GameController::BagPackIncrease() {
    Inventory* small = bag();
    if (small) {
        small->closeInventory();
    }
    dw::SceneObject* panel = Inventories.size() >= kLargeBag ? Inventories[kLargeBag - 1].get() : nullptr;
    Inventory* larger = panel ? panel->getComponent<Inventory>() : nullptr;
    if (!larger) {
        dw::log::error("bag upgrade: the scene has no second bag panel; the bag stays as it is");
        return;
    }
    persistence::SlotKeys::setInt("BagPack", kLargeBag);
    // Showing wakes the panel the first time; a bag panel then hides itself until it is opened.
    panel->setActive(true);
    if (small && small != larger) {
        carryStacks(*small, *larger);
    }
    InventoryPannel = panel;
    _inventory = larger;
    // The player's inventory owner picks its bag from "BagPack" too.
    dw::SceneObject* player = PlayerObj.get();
    if (auto* owner = player ? player->getComponent<PlayerInventory>() : nullptr) {
        owner->assgin();
        if (owner->mainInventory.get() != larger) {
            dw::log::error("bag upgrade: the player's inventory owner chose another bag panel than the controller");
        }
    }
    UpdateInventoryUser();
    scheduleCall("ActiveInventoryDlg", kOpenLargerBagDelay, [this] { ActiveInventoryDlg(); });
}

void GameController::givePrize(std::int32_t id, std::int32_t amount) {
    Inventory* inventory = bag();
    const Inventory::AddOutcome outcome =
        inventory ? inventory->addWithMerge(id, amount) : Inventory::AddOutcome::UnknownItem;
    if (outcome != Inventory::AddOutcome::Full) {
        if (!inventory) {
            dw::log::error("no bag panel; the prize {} x{} was not given", id, amount);
        }
        return;
    }
    // A prize is won once: with no room in the bag it waits on the ground at the player's feet.
    InventoryFullDialoug();
    std::shared_ptr<Item> prize = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
    dw::SceneObject* player = PlayerObj.get();
    if (!prize || !player) {
        dw::log::error("the prize {} x{} found no room in the bag and no ground to wait on", id, amount);
        return;
    }
    prize->itemValue = amount;
    placeOnGround(std::move(prize), player->position());
}

void GameController::SpinItemsAdd() {
    const std::int32_t prize = dw::prefs().getInt("SpinValue", 0);
    if (prize >= 1 && prize <= static_cast<std::int32_t>(kSpinPrizes.size())) {
        dailyrewardflg = false;
        givePrize(kSpinPrizes[static_cast<std::size_t>(prize - 1)], 1);
    }
    dw::prefs().deleteKey("SpinValue");
}

void GameController::WatchVideoAdded(std::string_view action) {
    if (action == "Rawhide") {
        givePrize(kRawhide, 1);
        return;
    }
    dw::fps::PlayerVitals* vitals = fps.get();
    if (!vitals) {
        return;
    }
    if (action == "Thirst") {
        const float thirst = vitals->thirstPoints();
        vitals->changeThirst(thirst <= gameplay::kNearlyNone ? -thirst : -20.0f);
    } else if (action == "Hunger") {
        const float hunger = vitals->hungerPoints();
        vitals->changeHunger(hunger <= gameplay::kNearlyNone ? -hunger : -20.0f);
    } else if (action == "Health") {
        if (vitals->hitPoints() < vitals->maximumHitPoints) {
            vitals->heal(10.0f);
        }
    }
}

void GameController::ActiveInventoryDlg() {
    ButtonSounds();
    if (Inventory* inventory = bag()) {
        inventory->openInventory();
    }
    dw::show(Buttons_ICIPannel, true);
    dw::show(CraftDlg, false);
}

void GameController::AnimationSoundPlay() {
    dw::SceneObject* at = Missions.get();
    for (std::size_t child : {std::size_t{3}, std::size_t{1}, std::size_t{0}}) {
        at = at && at->childCount() > child ? at->child(child) : nullptr;
    }
    if (!at) {
        dw::log::error("AnimationSoundPlay: the mission list has no child 0 of child 1 of child 3");
        return;
    }
    if (auto* source = at->getComponent<dw::SoundSource>()) {
        source->setEnabled(true);
    }
}
