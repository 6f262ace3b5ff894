#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/layout/height_field.h"

namespace dw {

// One placed thing. position is on the ground (or the sea surface); rotation is the turn about
// the vertical axis in degrees.
struct LayoutObject {
    glm::vec3 position{0.0f};
    float rotation = 0.0f;
    float scale = 1.0f;
    // Empty: the kind's (or, for a mission object, no) name and tag apply.
    std::string name;
    std::string tag;
    // Waypoints, for objects that move along a path (the boat of the opening trip).
    std::vector<glm::vec3> path;
};

// Every object of one kind shares its object name, tag, the components the scene builder puts
// on it and, for pickups, the item it hands out.
struct ObjectKind {
    std::string kind;  // "tree", "palm", "rock", ...
    std::string name;  // object name in the scene
    std::string tag;   // "Wood", "Stone", "Coconut" or "Untagged"
    std::vector<std::string> components;
    int itemId = 0;    // the PickUpItem's item for pickups; 0 for everything else
    std::vector<LayoutObject> objects;
};

// What the mission list's child for one mission holds: the player's start and the mission's own
// objects (partner, end point, the boat and its rocks, screws).
struct MissionLayout {
    int mission = 0;
    glm::vec3 start{0.0f};
    std::vector<LayoutObject> objects;

    // The first object of that name, or nullptr.
    const LayoutObject* findObject(std::string_view objectName) const;
};

struct IslandLayout {
    static constexpr int kMissionCount = 26;
    static constexpr int kFormatVersion = 1;

    int seed = 0;
    HeightField terrain;
    float seaLevel = 0.0f;
    // Ground between the sea level and this height is beach (sand, palms, screws washed ashore).
    float beachTop = 1.5f;
    std::vector<ObjectKind> kinds;
    std::vector<MissionLayout> missions;  // index = mission number

    float heightAt(float x, float z) const { return terrain.heightAt(x, z); }
    bool isWater(float x, float z) const { return heightAt(x, z) < seaLevel; }
    // Metres of water above the ground; 0 on land.
    float waterDepth(float x, float z) const;

    const ObjectKind* findKind(std::string_view kind) const;
    const MissionLayout* mission(int number) const;
};

// The outcome of reading a layout: the layout, or an error that names the member at fault.
struct IslandLayoutLoad {
    std::optional<IslandLayout> layout;
    std::string error;
    bool ok() const { return layout.has_value(); }
};

// Lets world.resources().load<IslandLayout>("island") read assets/island.json.
bool loadAsset(const nlohmann::json& in, IslandLayout& out, std::string& whyNot);

} // namespace dw
