/*
 * Builds inventory panels and their parts in code. buildPanel creates the header, slot container
 * and buttons, adds the component that the panel's kind calls for, then an Inventory whose sizes
 * come from the settings or the kind's defaults. The Inventory also receives templates for slots
 * and items, whose functions run later for each object made from them. Tags, child names and child
 * order set here are relied on by other inventory code, so they cannot be changed in isolation.
 */
#include "inventory/panel_builder.h"

#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_markers.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace inventory {

namespace {

struct KindDefaults {
    std::int32_t width, height, slotSize;
    std::int32_t paddingLeft, paddingRight, paddingTop, paddingBottom;
    std::int32_t spacingX, spacingY;
};

// Values follow the field order of KindDefaults: columns, rows, slot size, padding left, right,
// top, bottom, then spacing. The crafting grid is 3 by 3 slots of 55 with 95 below them. A plain
// panel leaves the switch for the final return, which also covers a value outside the enum.
KindDefaults defaultsFor(PanelKind kind) {
    switch (kind) {
    case PanelKind::Hotbar:
        return {9, 1, 50, 10, 10, 10, 10, 5, 5};
    case PanelKind::CraftSystem:
        return {3, 3, 55, 25, 25, 35, 95, 5, 5};
    case PanelKind::Equipment:
        return {2, 4, 50, 10, 10, 35, 10, 100, 20};
    case PanelKind::Plain:
        break;
    }
    return {5, 5, 50, 10, 10, 35, 10, 5, 5};
}

// Adds a new LayoutRect each time, so it is meant to be called once per object.
dw::LayoutRect& rectOn(dw::SceneObject& object, glm::vec2 size) {
    auto& rect = object.addComponent<dw::LayoutRect>();
    rect.setSize(size);
    return rect;
}

} // namespace

dw::SceneObject& makeButton(dw::World& world, dw::SceneObject& parent, const std::string& name,
                            const std::string& caption, const PanelLook& look) {
    dw::SceneObject& object = world.createObject(name, &parent);
    rectOn(object, {60.0f, 30.0f});
    auto& face = object.addComponent<dw::Image>();
    face.setSprite("UI/Button");
    face.setColour(look.buttonFace);
    object.addComponent<dw::Button>();
    dw::SceneObject& text = world.createObject("Text", &object);
    // Stretched over the button, so the caption stays on its face whatever size it is given.
    auto& area = text.addComponent<dw::LayoutRect>();
    area.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.setSizeOffset({0.0f, 0.0f});
    auto& written = text.addComponent<dw::Text>();
    written.setText(caption);
    written.setAlignment(dw::Alignment::MiddleCenter);
    written.setColour(look.buttonInk);
    written.setWraps(false);
    // The caption covers the whole button; if it caught hits, it would take the clicks meant for
    // the face beneath.
    written.setCatchesHits(false);
    return object;
}

dw::ObjectTemplate slotTemplate() {
    return {"Slot", [](dw::SceneObject& slot) {
                // The save code counts only container children with this tag as slots; a slot
                // without it would be left out of saves and announcements.
                slot.setTag("Slot");
                rectOn(slot, {50.0f, 50.0f});
                slot.addComponent<dw::Image>().setSprite("UI/Slot");
            }};
}

dw::ObjectTemplate itemTemplate(std::function<void(dw::SceneObject&)> decorate) {
    // The function is owned by the template, because it runs long after itemTemplate has returned.
    // The icon must be created first and the count second: ItemOnObject::showStack takes child 0
    // for the icon and child 1 for the count.
    return {"Item", [decorate = std::move(decorate)](dw::SceneObject& item) {
                dw::World& world = item.world();
                rectOn(item, {50.0f, 50.0f});
                item.addComponent<ItemOnObject>();

                dw::SceneObject& icon = world.createObject("ItemIcon", &item);
                icon.setTag("ItemIcon");
                rectOn(icon, {45.0f, 45.0f});
                icon.addComponent<dw::Image>().setPreserveAspect(true);

                dw::SceneObject& count = world.createObject("Count", &item);
                rectOn(count, {40.0f, 20.0f});
                auto& text = count.addComponent<dw::Text>();
                text.setAlignment(dw::Alignment::LowerRight);
                text.setCatchesHits(false);

                dw::SceneObject& overlay = world.createObject("Overlay", &item);
                rectOn(overlay, {50.0f, 50.0f});
                auto& cover = overlay.addComponent<dw::Image>();
                // Alpha 0 makes the overlay invisible until something gives it a colour, and it
                // lets hits through to the item.
                cover.setColour({1.0f, 1.0f, 1.0f, 0.0f});
                cover.setCatchesHits(false);

                // Runs last, when the standard children exist, so whatever it adds comes after
                // them and the icon and count keep their positions. An empty function is allowed.
                if (decorate) {
                    decorate(item);
                }
            }};
}

dw::SceneObject& buildCanvas(dw::World& world, std::string name) {
    dw::SceneObject& canvas = world.createObject(std::move(name));
    canvas.setTag("Canvas");
    canvas.addComponent<dw::Canvas>();
    canvas.addComponent<dw::LayoutRect>();
    return canvas;
}

Inventory& buildPanel(dw::World& world, dw::SceneObject* parent, const PanelSettings& settings) {
    // Held until the function returns, so it spans the whole construction, from the first object
    // to the final slot counts.
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& panel = world.createObject(settings.name, parent);
    // Crafting and equipment panels have fixed tags and ignore settings.tag here; plain panels and
    // hotbars are tagged as the settings say.
    switch (settings.kind) {
    case PanelKind::CraftSystem:
        panel.setTag("CraftSystem");
        break;
    case PanelKind::Equipment:
        panel.setTag("EquipmentSystem");
        break;
    case PanelKind::Plain:
    case PanelKind::Hotbar:
        panel.setTag(settings.tag);
        break;
    }
    rectOn(panel, {300.0f, 300.0f});

    dw::SceneObject& header = world.createObject("Header", &panel);
    rectOn(header, {300.0f, 30.0f});
    dw::SceneObject& background = world.createObject("Background", &header);
    rectOn(background, {300.0f, 300.0f});
    background.addComponent<dw::Image>().setSprite("UI/Panel");
    dw::SceneObject& title = world.createObject("Title", &header);
    rectOn(title, {300.0f, 30.0f});
    auto& heading = title.addComponent<dw::Text>();
    heading.setText(settings.title);
    heading.setAlignment(dw::Alignment::MiddleCenter);
    heading.setColour(settings.look.text);
    heading.setBold(true);

    dw::SceneObject& slots = world.createObject("Slots", &panel);
    auto& slotsRect = rectOn(slots, {300.0f, 0.0f});
    // Both anchors and the pivot lie on the same corner, so the container keeps that corner in
    // place when its size changes.
    slotsRect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    slotsRect.setPivot({0.0f, 1.0f});
    slots.addComponent<dw::GridLayout>();

    makeButton(world, panel, "Close", "X", settings.look);
    if (settings.itemButtons) {
        // Both item buttons start hidden; only Close is visible on a new panel.
        makeButton(world, panel, "Consume", "Consume", settings.look).setActive(false);
        makeButton(world, panel, "Delete", "Delete", settings.look).setActive(false);
    }

    switch (settings.kind) {
    case PanelKind::Hotbar:
        panel.addComponent<Hotbar>();
        break;
    case PanelKind::CraftSystem:
        panel.addComponent<CraftSystem>();
        break;
    case PanelKind::Equipment:
        panel.addComponent<EquipmentSystem>();
        break;
    case PanelKind::Plain:
        break;
    }

    auto& grid = panel.addComponent<Inventory>();
    const KindDefaults d = defaultsFor(settings.kind);
    // Only the column and row counts can be overridden by the settings; slot size, padding and
    // spacing come from the kind. A hotbar with width 6 and no height becomes 6 by 1.
    grid.width = settings.width.value_or(d.width);
    grid.height = settings.height.value_or(d.height);
    grid.slotSize = d.slotSize;
    grid.iconSize = 100;
    grid.paddingBetweenX = d.spacingX;
    grid.paddingBetweenY = d.spacingY;
    grid.paddingLeft = d.paddingLeft;
    grid.paddingRight = d.paddingRight;
    grid.paddingTop = d.paddingTop;
    grid.paddingBottom = d.paddingBottom;
    // Decided by the settings' tag alone, whatever the kind.
    grid.mainInventory = settings.tag == "MainInventory";
    grid.slotTemplate = slotTemplate();
    grid.itemTemplate = itemTemplate(settings.decorateItem);
    // Sizes and templates have to be on the grid before the slots are made, and the panel is
    // fitted to them afterwards.
    grid.updateSlotAmount(grid.width, grid.height);
    grid.adjustInventorySize();
    // Equipment and hotbar take their slot totals last, once the slots have been set up.
    if (auto* equipment = panel.getComponent<EquipmentSystem>()) {
        equipment->getSlotsInTotal();
    }
    if (auto* hotbar = panel.getComponent<Hotbar>()) {
        hotbar->getSlotsInTotal();
    }
    return grid;
}

} // namespace inventory
