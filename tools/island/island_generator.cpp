/*
 * Turns one seed into a whole layout, in the order the steps depend on each other. The terrain
 * plan is drawn first, the height field is sampled from it and the mission sites are fitted to
 * both; their positions then tell the object scatter where to stay away. One random stream runs
 * through the plan and the scatter, so an extra draw in the plan changes what the scatter draws.
 */
#include "tools/island/island_generator.h"

#include <glm/geometric.hpp>

#include <limits>

#include "platform/engine/random.h"
#include "tools/island/mission_sites.h"
#include "tools/island/object_placer.h"
#include "tools/island/terrain_shaper.h"

namespace dw::island {
namespace {

// The rock closest to where mission 6 starts carries the name "Hint": it is the one the map
// marks for the first pick axe, and breaking it hides that marker.
void nameHintRock(IslandLayout& layout) {
    ObjectKind* rocks = nullptr;
    for (auto& kind : layout.kinds) {
        if (kind.kind == "rock") rocks = &kind;
    }
    const MissionLayout* mission = layout.mission(6);
    // Without a rock, closest would stay null and the rename at the end would dereference it.
    if (!rocks || !mission || rocks->objects.empty()) return;
    LayoutObject* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& rock : rocks->objects) {
        const float d = glm::length(rock.position - mission->start);
        if (d < best) {
            best = d;
            closest = &rock;
        }
    }
    closest->name = "Hint";
}

} // namespace

IslandLayout generateIsland(std::uint64_t seed) {
    Random random(seed);
    IslandLayout layout;
    layout.seed = static_cast<int>(seed);
    const TerrainPlan plan = planTerrain(random);
    layout.terrain = shapeTerrain(plan);
    layout.seaLevel = 0.0f;
    layout.beachTop = TerrainPlan::kBeachTop;
    layout.missions = placeMissions(plan, layout.terrain);

    std::vector<glm::vec2> keepClear;
    for (const auto& mission : layout.missions) {
        keepClear.push_back({mission.start.x, mission.start.z});
        for (const auto& object : mission.objects) keepClear.push_back({object.position.x, object.position.z});
    }
    glm::vec2 screwBeach{0.0f};
    // The same point is in keepClear as well, so screws land around it but no nearer than 4 m.
    if (const LayoutObject* point = layout.missions[25].findObject("ScrewPoint")) screwBeach = {point->position.x, point->position.z};
    layout.kinds = placeObjects(random, plan, layout.terrain, keepClear, screwBeach);
    nameHintRock(layout);
    return layout;
}

} // namespace dw::island
