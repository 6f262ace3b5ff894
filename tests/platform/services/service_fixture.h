#pragma once

#include <cmath>

#include "platform/engine/world.h"

namespace dw::testing {

// Steps the world by whole headless frames covering the given real seconds.
inline void runFor(World& world, double seconds) {
    const int frames = static_cast<int>(std::ceil(seconds / World::kHeadlessFrameTime - 1e-6));
    for (int i = 0; i < frames; ++i) world.step();
}

} // namespace dw::testing
