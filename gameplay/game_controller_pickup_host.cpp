// The scene around the inventory: the controller answers what the panels ask of their host, and
// takes the inventory interface's panels and buttons when the scene is built.
#include "gameplay/game_controller.h"

#include "gameplay/pick_up_item.h"
#include "gameplay/targets_in_range.h"
#include "inventory/hud/inventory_hud_builder.h"
#include "inventory/panel_children.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <spdlog/fmt/fmt.h>

#include <functional>

// Joins the controller to the inventory panels and to the items lying in the world.
// takeInventoryHud comes first, since it fills the references the other methods use and subscribes
// the buttons. After that, stackSelected remembers the pressed stack, and the button actions work
// on that selection. Items put on the ground are registered in m_dropped, and both new and
// restored ones pass through letThePlayerLeave.
dw::SceneObject* GameController::bagPanel() const {
    if (dw::SceneObject* panel = InventoryPannel.get()) {
        return panel;
    }
    // Used when no panel reference is set; with neither a panel nor an inventory the caller gets
    // nullptr.
    Inventory* inventory = _inventory.get();
    return inventory ? &inventory->object() : nullptr;
}

dw::SceneObject* GameController::playerObject() const { return PlayerObj.get(); }

void GameController::bagChanged(const std::vector<std::shared_ptr<Item>>& stacks) { m_goals.bagChanged(*this, stacks); }

void GameController::inventoryFull() { InventoryFullDialoug(); }

void GameController::playButtonSound() { ButtonSounds(); }

// The stack must not be null, as its count is read at once. Stack and item object are remembered
// together because selectedStack needs both to tell whether the selection still exists.
void GameController::stackSelected(const std::shared_ptr<Item>& stack, dw::SceneObject& itemObject) {
    _SplitItemSpecfication = stack;
    _SplitItemDelete = &itemObject;
    dw::show(DropItem_Button, true);
    // A single unit cannot be divided, so only dropping is offered. A stack of 5 shows "/5" and
    // starts at "0", and SplitItems lets the part rise to 4.
    if (stack->itemValue < 2) {
        dw::show(SplitItem_Button, false);
        return;
    }
    dw::show(SplitItem_Button, true);
    dw::setText(Split_totalText, fmt::format("/{}", stack->itemValue));
    // Reset so that an amount chosen for the previous stack is not applied to this one.
    splitPart = 0;
    dw::setText(Split_additionText, "0");
}

void GameController::hideSplitAndDrop() {
    dw::show(SplitItem_Button, false);
    dw::show(DropItem_Button, false);
}

void GameController::hideInventoryButtons() { dw::show(Buttons_ICIPannel, false); }

void GameController::showTutorialArrows(bool atBagButton, bool atConsumeButton) {
    dw::show(InvArrowTutorial, atBagButton);
    dw::show(ConArrowTutorial, atConsumeButton);
}

// PickupItemOnGround raises this flag and SpinItemsAdd clears it before handing out a prize.
bool GameController::pickingUp() const { return dailyrewardflg; }

void GameController::showItemHelp(std::string_view itemName) { DetailTaskHandler(itemName); }

void GameController::restoreTheGround() {
    // Without a player the restore is given the world origin as its position.
    m_dropped.restore(world(), PlayerObj ? PlayerObj->position() : glm::vec3(0.0f),
                      [this](PickUpItem& pickup) { letThePlayerLeave(pickup); });
}

// An item lying within the player's reach is told to wait until the player has walked away, so
// that a stack dropped at the feet is not picked straight up again. With no player or no
// TargetsInRange component the pickup is left as it is.
void GameController::letThePlayerLeave(PickUpItem& pickup) const {
    const dw::SceneObject* player = PlayerObj.get();
    const auto* reach = player ? player->getComponentInChildren<TargetsInRange>() : nullptr;
    if (reach && reach->reaches(pickup.object().position(), PickUpItem::kDroppedRadius)) {
        pickup.waitForThePlayerToLeave();
    }
}

// The stack is moved into the pickup, which is why DropItemFromInventory passes a copy of the
// selected one.
dw::SceneObject* GameController::placeOnGround(std::shared_ptr<Item> stack, const glm::vec3& position) {
    PickUpItem& pickup = PickUpItem::placeInWorld(world(), std::move(stack), position);
    m_dropped.add(pickup);
    letThePlayerLeave(pickup);
    return &pickup.object();
}

void GameController::takeInventoryHud(const inventory::InventoryHud& hud, dw::SceneObject* player,
                                      dw::SceneObject* storageBox) {
    // The HUD must have a bag; the larger bag is optional.
    InventoryPannel = &hud.bag->object();
    // The order matters: BagPackIncrease looks for the larger bag in the second place of this
    // list.
    Inventories = {&hud.bag->object()};
    if (hud.largeBag) {
        Inventories.emplace_back(&hud.largeBag->object());
    }
    _inventory = hud.bag;
    Buttons_ICIPannel = hud.buttonsPanel;
    SplitItem_Button = hud.splitButton;
    DropItem_Button = hud.dropButton;
    Split_totalText = hud.splitTotalText;
    Split_additionText = hud.splitAdditionText;
    PlayerObj = player;
    StorageBox = storageBox;

    // The item buttons act on the stack last pressed, through the controller.
    const dw::Ref<GameController> target(this);
    // The helper borrows target only during this call, while each subscriber keeps its own copy
    // and checks it on every click. Objects that are null or have no button are skipped.
    auto onClick = [&target](dw::SceneObject* object, std::function<void(GameController&)> action) {
        auto* press = object ? object->getComponent<dw::Button>() : nullptr;
        if (!press) {
            return;
        }
        press->onClick.subscribe([target, action = std::move(action)] {
            if (GameController* live = target.get()) {
                action(*live);
            }
        });
    };
    // Both bags are wired now, because BagPackIncrease later switches to the larger one without
    // subscribing anything.
    for (Inventory* bagGrid : {hud.bag, hud.largeBag}) {
        if (!bagGrid) {
            continue;
        }
        dw::SceneObject& panel = bagGrid->object();
        // The count is checked before the child is fetched; a panel that lacks the button passes
        // nullptr, which onClick ignores.
        onClick(panel.childCount() > inventory::kConsumeButtonChild ? panel.child(inventory::kConsumeButtonChild) : nullptr,
                [](GameController& c) { c.HandleConsumeItems("Consume"); });
        onClick(panel.childCount() > inventory::kDeleteButtonChild ? panel.child(inventory::kDeleteButtonChild) : nullptr,
                [](GameController& c) { c.HandleConsumeItems("Delete"); });
    }
    onClick(hud.dropButton, [](GameController& c) { c.DropItemFromInventory(); });
    // The action words must match those SplitItems compares against, as an unknown word does
    // nothing.
    onClick(hud.splitButton, [](GameController& c) { c.SplitItems("Split"); });
    onClick(hud.splitPlusButton, [](GameController& c) { c.SplitItems("Plus"); });
    onClick(hud.splitMinButton, [](GameController& c) { c.SplitItems("Min"); });
}
