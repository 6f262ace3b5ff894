#include "inventory/actions/split_item.h"

#include "gameplay/game_controller.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"

#include <string>

void SplitItem::onStart() {
    if (!inv) {
        inv = object().getComponentInParent<Inventory>();
    }
}

void SplitItem::onPointerPress(const dw::PointerEvent&) {
    GameController* controller = GameController::_instance.get();
    const std::shared_ptr<Item> stack = inventory::stackOf(&object());
    if (!controller || !stack) {
        return;
    }
    controller->_SplitItemSpecfication = stack;
    controller->_SplitItemDelete = &object();
    if (dw::SceneObject* drop = controller->DropItem_Button.get()) {
        drop->setActive(true);
    }
    dw::SceneObject* split = controller->SplitItem_Button.get();
    if (stack->itemValue < 2) {
        if (split) {
            split->setActive(false);
        }
        return;
    }
    if (split) {
        split->setActive(true);
    }
    if (dw::Text* total = controller->Split_totalText.get()) {
        total->setText("/" + std::to_string(stack->itemValue));
    }
    controller->splitPart = 0;
    if (dw::Text* addition = controller->Split_additionText.get()) {
        addition->setText("0");
    }
}
