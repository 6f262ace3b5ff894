#include "tools/island/mission_sites.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dw::island {
namespace {

constexpr float kMargin = 25.0f;  // keep the sea sites off the grid's edge

glm::vec2 turned(glm::vec2 v, float degrees) {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

glm::vec2 insideGrid(glm::vec2 p) {
    return glm::clamp(p, glm::vec2(kMargin), glm::vec2(TerrainPlan::kSize - kMargin));
}

// The nearest point to p, searched in rings a metre apart, whose ground lies in [low, high].
glm::vec2 dryNear(const HeightField& field, glm::vec2 p, float low, float high) {
    for (int ring = 0; ring <= 40; ++ring) {
        const int steps = ring == 0 ? 1 : 8 + ring * 4;
        for (int s = 0; s < steps; ++s) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(s) / static_cast<float>(steps);
            const glm::vec2 q = p + static_cast<float>(ring) * glm::vec2(std::cos(angle), std::sin(angle));
            const float h = field.heightAt(q.x, q.y);
            if (h >= low && h <= high) return q;
        }
    }
    return p;
}

LayoutObject named(std::string name, glm::vec3 position, std::string tag = {}) {
    LayoutObject object;
    object.name = std::move(name);
    object.tag = std::move(tag);
    object.position = position;
    return object;
}

float facing(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    return std::atan2(d.x, d.y) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

glm::vec2 shorePoint(const LandMass& land, glm::vec2 direction, float inlandMetres) {
    const glm::vec2 unit = glm::normalize(direction);
    for (float distance = 0.0f; distance < land.radius * 1.5f; distance += 0.25f) {
        const glm::vec2 p = land.centre + distance * unit;
        if (land.inland(p) <= inlandMetres) return p;
    }
    return land.centre + land.radius * unit;
}

glm::vec3 onGround(const HeightField& field, glm::vec2 p) {
    return {p.x, std::max(field.heightAt(p.x, p.y), 0.0f), p.y};
}

std::vector<MissionLayout> placeMissions(const TerrainPlan& plan, const HeightField& field) {
    std::vector<MissionLayout> missions(IslandLayout::kMissionCount);
    for (int i = 0; i < IslandLayout::kMissionCount; ++i) missions[static_cast<std::size_t>(i)].mission = i;
    auto at = [&missions](int i) -> MissionLayout& { return missions[static_cast<std::size_t>(i)]; };

    const LandMass& islet = plan.islet;
    const LandMass& island = plan.island;
    const glm::vec2 towardIsland = glm::normalize(island.centre - islet.centre);
    const glm::vec2 awayFromIsland = -towardIsland;

    // The ship went down off the islet, on the side away from the main island.
    const glm::vec2 wreck = insideGrid(islet.centre + (islet.radius + 38.0f) * awayFromIsland);
    const glm::vec2 boatStart = insideGrid(islet.centre + (islet.radius + 110.0f) * turned(awayFromIsland, -70.0f));
    const glm::vec2 boatMid = insideGrid(islet.centre + (islet.radius + 55.0f) * turned(awayFromIsland, -40.0f));

    // 0: the opening trip. The boat sails its path and runs onto the rocks by the wreck site.
    at(0).start = onGround(field, boatStart);
    LayoutObject boat = named("Boat", onGround(field, boatStart));
    boat.path = {onGround(field, boatStart), onGround(field, boatMid), onGround(field, wreck)};
    boat.rotation = facing(boatStart, boatMid);
    at(0).objects.push_back(boat);
    at(0).objects.push_back(named("BoatRocks", onGround(field, wreck), "Stone"));

    // 1: swimming by the wreck, the partner tied to a water tube close by, the islet's shore ahead.
    const glm::vec2 sideways = turned(towardIsland, 90.0f);
    const glm::vec2 swimStart = wreck + 6.0f * towardIsland;
    at(1).start = onGround(field, swimStart);
    at(1).objects.push_back(named("Shipwreck", onGround(field, wreck)));
    at(1).objects.push_back(named("Rssy", onGround(field, swimStart + 7.0f * sideways)));
    at(1).objects.push_back(named("WaterTube", onGround(field, swimStart + 8.5f * sideways)));
    at(1).objects.push_back(named("EndPoint", onGround(field, shorePoint(islet, wreck - islet.centre, 3.0f))));

    // 2 and 3: the islet's apples and coconuts.
    at(2).start = onGround(field, dryNear(field, islet.centre, 1.6f, 8.0f));
    at(3).start = onGround(field, dryNear(field, islet.centre + 8.0f * sideways, 1.6f, 8.0f));

    // 4: from the islet's beach across the channel to the main island.
    at(4).start = onGround(field, shorePoint(islet, towardIsland, 5.0f));
    at(4).objects.push_back(named("EndPoint", onGround(field, shorePoint(island, awayFromIsland, 6.0f))));

    // 5 to 24 start around the camp inland from that landing; the crocodiles come up a beach.
    const glm::vec2 camp = dryNear(field, shorePoint(island, awayFromIsland, 40.0f), 2.0f, 12.0f);
    for (int i = 5; i <= 24; ++i) {
        const glm::vec2 offset = 7.0f * turned({1.0f, 0.0f}, static_cast<float>(i) * 18.0f);
        at(i).start = onGround(field, dryNear(field, camp + offset, 2.0f, 14.0f));
    }
    at(16).start = onGround(field, dryNear(field, shorePoint(island, turned(awayFromIsland, 90.0f), 8.0f), 0.6f, 1.5f));

    // 25: the far beach where the sea brings the screws; the map points the way there.
    const glm::vec2 screwBeach = shorePoint(island, turned(towardIsland, 25.0f), 7.0f);
    at(25).start = onGround(field, dryNear(field, shorePoint(island, turned(towardIsland, 25.0f), 16.0f), 1.4f, 8.0f));
    at(25).objects.push_back(named("ScrewPoint", onGround(field, screwBeach)));
    return missions;
}

} // namespace dw::island
