/*
 * Fills and toggles the tooltip by the position of its children. The panel object itself is never
 * switched, only its four children, so the component can hide them at start and show them again
 * later. The item has to be set before activation, because the texts and the icon are copied from
 * it at that moment.
 */
#include "inventory/actions/tooltip.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {
constexpr std::size_t kBackgroundChild = 0;
constexpr std::size_t kIconChild = 1;
constexpr std::size_t kNameChild = 2;
constexpr std::size_t kDescChild = 3;
} // namespace

void Tooltip::onStart() {
    takeParts();
    deactivateTooltip();
}

// Only empty references are looked up, so parts set beforehand are kept. The count test guards
// each index: with three children, index 3 is skipped and the description stays unset.
void Tooltip::takeParts() {
    const dw::SceneObject& self = object();
    if (!tooltipImageIcon && self.childCount() > kIconChild) {
        tooltipImageIcon = self.child(kIconChild)->getComponent<dw::Image>();
    }
    if (!tooltipTextName && self.childCount() > kNameChild) {
        tooltipTextName = self.child(kNameChild)->getComponent<dw::Text>();
    }
    if (!tooltipTextDesc && self.childCount() > kDescChild) {
        tooltipTextDesc = self.child(kDescChild)->getComponent<dw::Text>();
    }
}

void Tooltip::activateTooltip() {
    takeParts();
    for (std::size_t i : {kBackgroundChild, kIconChild, kNameChild, kDescChild}) {
        if (object().childCount() > i) {
            object().child(i)->setActive(true);
        }
    }
    // With no item the children are shown but keep their previous contents.
    if (!item) {
        return;
    }
    if (dw::Image* icon = tooltipImageIcon.get()) {
        icon->setSprite(item->itemIcon.resourcePath);
    }
    if (dw::Text* name = tooltipTextName.get()) {
        name->setText(item->itemName);
    }
    if (dw::Text* desc = tooltipTextDesc.get()) {
        desc->setText(item->itemDesc);
    }
}

void Tooltip::deactivateTooltip() {
    for (std::size_t i : {kBackgroundChild, kIconChild, kNameChild, kDescChild}) {
        if (object().childCount() > i) {
            object().child(i)->setActive(false);
        }
    }
}

bool Tooltip::isShown() const {
    // The background stands for the whole tooltip, and a hidden parent also makes this false.
    return object().childCount() > kBackgroundChild && object().child(kBackgroundChild)->activeInHierarchy();
}
