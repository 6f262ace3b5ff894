// Items entering the bag. What the bag holds is saved at the frame end (inventory/saved_values.h).
#include "gameplay/game_controller.h"

#include "gameplay/front_end_interface.h"
#include "gameplay/pick_up_item.h"
#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/image.h"

namespace {

// Puts items into the bag and decides whether there is room for them. A ground pickup first tries
// to merge into a stack already held, then to take a new slot; only when one of these works is the
// ground object handed out or hidden. Otherwise it stays on the ground and pickup falls back to
// manual mode. Additions by id use the bag's own merging add, and CheckFreeSpace leaves its answer
// in FreeSpaceFLag for the caller to read afterwards.
bool everySlotTaken(const Inventory& inventory) {
    // Widened to 64 bits before multiplying, so large dimensions cannot overflow. A bag of 5 by 4
    // is full from 20 listed items on.
    return static_cast<std::int64_t>(inventory.ItemsInInventory.size()) >=
           static_cast<std::int64_t>(inventory.width) * inventory.height;
}


void showPickupImage(GameController& gc, std::string_view itemName) {
    // Points at the controller's field, so two cases stay apart: a name with no picture leaves
    // this null, and a known name may still have an empty reference. Both show nothing.
    dw::Ref<dw::SceneObject>* image = nullptr;
    if (itemName == "Apple") image = &gc.Apple_Pickup_Animated;
    else if (itemName == "Fiber") image = &gc.Fiber_Pickup_Animated;
    else if (itemName == "Metal") image = &gc.Metal_Pickup_Animated;
    else if (itemName == "Stone") image = &gc.Stone_Pickup_Animated;
    else if (itemName == "Wood") image = &gc.Wood_Pickup_Animated;
    else if (itemName == "Coconut") image = &gc.Cocnut_Pickup_Animated;
    if (image && image->get()) {
        (*image)->setActive(true);
    }
}

// Called only after the bag has accepted the item, because it takes the object off the ground.
void tookFromGround(GameController& gc, dw::SceneObject& picked, std::string_view itemName) {
    if (auto* pickup = picked.getComponent<PickUpItem>()) {
        pickup->handOut();
    } else {
        picked.setActive(false);
    }
    if (dw::SceneObject* button = gc.PickUpButton.get()) {
        button->setActive(false);
    }
    if (gameplay::FrontEndInterface* sounds = gameplay::activeFrontEnd()) {
        sounds->PickUpItemSoundfun();
    }
    showPickupImage(gc, itemName);
}

} // namespace

void GameController::additeminventory(std::int32_t id, std::int32_t amount) {
    Inventory* inventory = bag();
    if (!inventory) {
        dw::log::error("no bag panel; {} of item {} were not added", amount, id);
        return;
    }
    if (inventory->addWithMerge(id, amount) == Inventory::AddOutcome::Full) {
        InventoryFullDialoug();
    }
}

void GameController::CheckFreeSpace(std::int32_t id, std::int32_t amount) {
    Inventory* inventory = bag();
    if (!inventory) {
        // The flag is written on every path, so an answer from an earlier check cannot linger.
        FreeSpaceFLag = false;
        dw::log::error("no bag panel; no room for item {}", id);
        return;
    }
    // Asked before the slots are counted: a stack that can take the amount needs no new slot, so
    // even a full bag can pass.
    if (inventory->checkIfItem_Exist(id, amount)) {
        FreeSpaceFLag = true;
        return;
    }
    if (!inventory->itemDatabase || !inventory->itemDatabase->getItemByID(id)) {
        // Broken content, not a full bag: the add would place nothing, so nothing may be paid.
        FreeSpaceFLag = false;
        dw::log::error("item {} is not in the item database; it cannot be added", id);
        return;
    }
    // The same test the add makes, plus a slot that is really empty: a stack paid away this
    // frame still holds its slot, and a test that passed must let the add place its result.
    FreeSpaceFLag = !everySlotTaken(*inventory) && inventory->hasEmptySlot();
    if (!FreeSpaceFLag) {
        InventoryFullDialoug();
    }
}

void GameController::InventoryFullDialoug() { Custome_Notification_Pannel("ALERT", "InventoryFull....!"); }

void GameController::additeminventoryforPickup(std::shared_ptr<Item> item, dw::SceneObject& pickedObject) {
    Inventory* inventory = bag();
    // An object already handed out is ignored silently, so a repeated pickup call cannot add its
    // item twice.
    if (const auto* pickup = pickedObject.getComponent<PickUpItem>(); pickup && pickup->handedOut()) {
        return;
    }
    if (!inventory || !item) {
        dw::log::error("pickup of '{}': no bag panel or no item; it stays on the ground", pickedObject.name());
        return;
    }
    // Merging comes first so that a bag with every slot taken can still accept more of what it
    // holds.
    if (inventory->checkIfItemAllreadyExist(item->itemID, item->itemValue)) {
        inventory->updateDataBaseStroage();
        tookFromGround(*this, pickedObject, item->itemName);
        return;
    }
    // A failed add returns null and falls through to the full-bag handling below, with the object
    // left on the ground.
    if (!everySlotTaken(*inventory) && inventory->addItemToInventory(item->itemID, item->itemValue)) {
        inventory->updateItemList();
        inventory->stackableSettings();
        tookFromGround(*this, pickedObject, item->itemName);
        return;
    }
    // A full bag stops automatic pickup, so walking on does not repeat the notice at every item.
    InventoryFullDialoug();
    // Stored as a preference, with the icon turned white to match; AutoPickItemHandler switches it
    // back to "Auto".
    dw::prefs().setString("PickItemMode", "Mannual");
    if (dw::Image* icon = AutoImage.get()) {
        icon->setColour(dw::kWhite);
    }
}

void GameController::UpdateInventoryUser() {
    if (Inventory* inventory = bag()) {
        inventory->updateItemList();
        inventory->stackableSettings();
    }
}

void GameController::ReturnInventoryData() {
    if (!persistence::SlotKeys::has("DataInventory")) {
        return;
    }
    const auto stacks = SavedStacks::read(persistence::slotKey("DataInventory"),
                                          persistence::SlotKeys::getString("DataInventory"), nullptr);
    // The saved stacks are only logged here; the bag in use is not changed.
    for (const auto& stack : stacks) {
        dw::log::info("{}", stack->itemDesc);
    }
}
