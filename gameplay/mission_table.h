#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace gameplay {

inline constexpr std::int32_t kMissionCount = 26;  // missions 0 to 25
inline constexpr std::int32_t kLastMission = 25;

struct MissionEntry {
    std::string_view button;       // the mission button's text
    std::string_view description;  // the description, copied to the story panel
    // How many crafting buttons the mission makes usable; -1 for all of them.
    std::int32_t craftButtons = 0;
};

// Entry i is mission i; mission 0 (the opening boat trip) has no texts.
const std::array<MissionEntry, kMissionCount>& missionTable();
// Missions 1 to 25; nullptr for 0 and anything outside the story.
const MissionEntry* missionEntry(std::int32_t mission);

} // namespace gameplay
