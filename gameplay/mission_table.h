#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw {
class World;
}

namespace gameplay {

inline constexpr std::int32_t kMissionCount = 26;  // missions 0 to 25
inline constexpr std::int32_t kLastMission = 25;

// What a mission's task counts, the way its own test counts it:
//   "trees", "rocks"   felled or broken during this visit of the island (target: the number),
//   "stack"            the largest single stack of item in the bag,
//   "items"            all of item in the bag together (the rope and thick clothes crafts),
//   "kills"            the slot's "AllCounter": kills of the animal named by item,
//   "tanned"           the slot's "AllCounter": leather the tanning rack made,
//   "built"            the slot key key exists (target 1),
//   "boatTrip", "rescue", "endPoint"   the opening missions, which count nothing.
struct MissionGoal {
    std::string count;
    std::string item;
    std::string key;
    std::int32_t target = 0;
};

struct MissionEntry {
    std::int32_t mission = 0;
    std::string button;       // the mission button's text
    std::string description;  // the description, copied to the story panel
    // How many crafting buttons the mission makes usable; -1 for all of them.
    std::int32_t craftButtons = 0;
    MissionGoal goal;
    // The recipes the player must be able to craft to finish it: its own craft, or the tool
    // it is done with. The data check holds them within the mission's crafting buttons.
    std::vector<std::string> needs;
};

// The data asset "Missions": entry i is mission i, 0 to 25.
struct MissionTable {
    std::vector<MissionEntry> missions;

    // Missions 1 to 25; nullptr for 0 (the opening boat trip) and anything outside the story.
    const MissionEntry* entry(std::int32_t mission) const;
    // The goal of any mission 0 to 25; nullptr outside the story.
    const MissionGoal* goal(std::int32_t mission) const;
    // The goal of the mission when it is of that count kind; nullptr otherwise.
    const MissionGoal* goalOfKind(std::int32_t mission, std::string_view count) const;
};

bool loadAsset(const nlohmann::json& in, MissionTable& out, std::string& whyNot);

// The world's table from "Missions"; an empty table, with one error line, when the file cannot
// be read (every mission then shows no text and counts nothing).
const MissionTable& missionTable(dw::World& world);

struct RecipeBook;

// What keeps a mission from reaching the recipes it needs: a need that is no recipe, or a
// recipe past the mission's crafting buttons in the panel's order. One line per fault, naming
// the mission and the recipe; empty when the two files agree.
std::vector<std::string> missionRecipeFaults(const MissionTable& table, const RecipeBook& recipes);

// The animal whose kills the mission counts ("Rabbit", "Stag", ...), or "" for a mission that
// hunts nothing.
std::string_view huntedAnimal(const MissionTable& table, std::int32_t mission);

} // namespace gameplay
