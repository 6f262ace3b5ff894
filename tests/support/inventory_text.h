#pragma once

#include <string>

#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace test_support {

// Every slot of a grid in order, "-" for an empty one: "Wood 7, -, Stone 2".
inline std::string slotText(const Inventory& grid) {
    std::string text;
    for (dw::SceneObject* slot : grid.slots()) {
        if (!text.empty()) text += ", ";
        ItemOnObject* holder = Inventory::itemIn(*slot);
        text += (holder && holder->item) ? holder->item->itemName + " " + std::to_string(holder->item->itemValue) : "-";
    }
    return text;
}

// Runs frames until at least this much game time has passed.
inline void advanceGameTime(dw::World& world, float seconds) {
    const int frames = static_cast<int>(seconds / dw::World::kHeadlessFrameTime) + 2;
    for (int i = 0; i < frames; ++i) world.step();
}

} // namespace test_support
