/*
 * Shows a stack's icon and count on its item object. The component itself calls showStack only at
 * start, so a later change to the item or its count needs another call.
 */
#include "inventory/item_on_object.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>

void ItemOnObject::showStack() const {
    if (!item) {
        return;
    }
    const dw::SceneObject& self = object();
    // Children are found by position, in the order itemTemplate creates them.
    if (self.childCount() > 0) {
        if (auto* icon = self.child(0)->getComponent<dw::Image>()) {
            icon->setSprite(item->itemIcon.resourcePath);
        }
    }
    if (self.childCount() > 1) {
        if (auto* count = self.child(1)->getComponent<dw::Text>()) {
            count->setText(std::to_string(item->itemValue));
        }
    }
}
