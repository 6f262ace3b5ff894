#pragma once

#include "platform/engine/object_template.h"
#include "platform/ui/ui_types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dw {
class SceneObject;
class World;
} // namespace dw

class Inventory;

// Builders of the inventory grids, used by the scenes and by tests. They make the structure the
// grid code relies on:
//
//   panel                      Inventory (+ Hotbar / CraftSystem / EquipmentSystem by kind)
//     0 "Header"               0 "Background" (Image), 1 "Title" (Text)
//     1 "Slots"                GridLayout; the slots "1", "2", ... tagged "Slot"
//     2 "Close"                Button
//     3 "Consume", 4 "Delete"  Buttons, hidden; main inventory only
//
//   item object                ItemOnObject
//     0 "ItemIcon"             Image, tagged "ItemIcon"
//     1 "Count"                Text
//     2 "Overlay"              Image the size of the slot, catching no hits
namespace inventory {

enum class PanelKind { Plain, Hotbar, CraftSystem, Equipment };

// How the panels' buttons and writing look: captions dark on a light button face, titles and
// labels light on the dark panel art. The game's HUD gives its own colours.
struct PanelLook {
    dw::Colour buttonFace{0.93f, 0.86f, 0.7f, 0.95f};
    dw::Colour buttonInk{0.18f, 0.13f, 0.08f, 1.0f};
    dw::Colour text{0.96f, 0.95f, 0.9f, 1.0f};
};

struct PanelSettings {
    std::string name = "Panel";
    PanelKind kind = PanelKind::Plain;
    // "MainInventory" for the bag; "Panel" for other plain panels. The crafting grid and the
    // equipment panel always carry their own tags.
    std::string tag = "Panel";
    std::string title;
    // Override the kind's grid size.
    std::optional<std::int32_t> width;
    std::optional<std::int32_t> height;
    // The consume and delete buttons of the main inventory (children 3 and 4).
    bool itemButtons = false;
    // Runs on every item object the panel makes, after the standard parts (drag handlers...).
    std::function<void(dw::SceneObject&)> decorateItem;
    PanelLook look;
};

// A button under parent on the button art, in the look's face colour, with its caption centred
// on it in the look's ink ("Text", sized with the button by its anchors).
dw::SceneObject& makeButton(dw::World& world, dw::SceneObject& parent, const std::string& name,
                            const std::string& caption, const PanelLook& look);

dw::ObjectTemplate slotTemplate();
dw::ObjectTemplate itemTemplate(std::function<void(dw::SceneObject&)> decorate = {});

// The interface root: "Canvas", tagged "Canvas".
dw::SceneObject& buildCanvas(dw::World& world, std::string name = "Canvas");

// A grid panel under parent with the kind's defaults and its slots made. The Inventory wakes
// (and, unless it is a hotbar, hides itself) when the enclosing construction scope closes, or at
// once when there is none.
Inventory& buildPanel(dw::World& world, dw::SceneObject* parent, const PanelSettings& settings);

} // namespace inventory
