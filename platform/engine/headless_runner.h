#pragma once

#include <cstdint>

namespace dw {

class World;

// Steps the world with the fixed headless frame time: `frames` frames, or until the game asks
// to quit when frames is negative. Returns the number of frames stepped.
std::int64_t runHeadless(World& world, std::int64_t frames);

} // namespace dw
