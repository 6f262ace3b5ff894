#pragma once

#include <cstddef>

// The fixed child positions the grid code relies on (panel_builder.h draws the whole shape).
namespace inventory {

inline constexpr std::size_t kSlotContainerChild = 1;  // of every panel
inline constexpr std::size_t kConsumeButtonChild = 3;  // of the main inventory panel
inline constexpr std::size_t kDeleteButtonChild = 4;
inline constexpr std::size_t kResultSlotChild = 3;  // of the crafting panel
inline constexpr std::size_t kCountChild = 1;       // of an item object
inline constexpr std::size_t kOverlayChild = 2;

} // namespace inventory
