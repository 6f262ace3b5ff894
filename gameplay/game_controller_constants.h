#pragma once

#include <cstdint>

// Figures the gameplay controller's files share; each file keeps the ones only it uses.
namespace gameplay {

// The inventory panel is rebuilt this long after stacks are removed or destroyed: by then they
// have left their slots.
inline constexpr float kUpdateInventoryDelay = 1.0f;
// A need at or below this is simply met rather than eased by the usual amount.
inline constexpr float kNearlyNone = 2.0f;
// The island's ambience (the birds) plays after this mission.
inline constexpr std::int32_t kBirdsFromMission = 4;

} // namespace gameplay
