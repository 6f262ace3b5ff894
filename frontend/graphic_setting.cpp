/*
 * Turns the element selected in the quality list into a quality level by matching its name against
 * a table. A match sets and stores the level; otherwise the stored level is put back.
 */
#include "frontend/graphic_setting.h"

#include <cstdint>
#include <string>

#include "frontend/settings_tables.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/pointer_input.h"

namespace frontend {

void applyGraphicChoice(dw::World& world, dw::Dropdown& quality) {
    const dw::SceneObject* selected = dw::PointerInput::of(world).selected();
    const std::string name = selected ? selected->name() : std::string();
    for (const auto& [element, level] : kQualityOptions) {
        if (name == element) {
            world.display().qualityLevel = level;
            persistence::GlobalKeys::setInt("Graphic", level);
            return;
        }
    }
    const std::int32_t stored = persistence::GlobalKeys::getInt("Graphic");
    world.display().qualityLevel = stored;
    // Levels count from 1 and list entries from 0, so a stored level of 3 shows entry 2.
    quality.setValueWithoutNotify(stored - 1);
}

} // namespace frontend
