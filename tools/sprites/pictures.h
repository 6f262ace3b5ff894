#pragma once

#include <string>

#include "tools/sprites/canvas.h"

namespace sprites {

inline constexpr int kPictureWidth = 256;
inline constexpr int kPictureHeight = 144;

// Loading pictures 1 to 5: island scenes at different times of the day.
Canvas loadingPicture(int number);
// A help card: where the resource comes from on the left, the item itself on the right.
Canvas hintPicture(const std::string& resource);
// Face i (0..5) of the daily prize wheel: the wheel turned to prize i + 1, that prize large in the middle.
Canvas wheelFace(int index);
// The game's icon, size pixels square.
Canvas appIcon(int size);
// The sizes the desktop's icon theme is given; the window uses kWindowIconSize.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr int kWindowIconSize = 128;

}  // namespace sprites
