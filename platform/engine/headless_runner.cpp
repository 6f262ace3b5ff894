/*
 * Loops over world steps, testing the frame limit and the quit request before each one, so zero
 * frames steps nothing.
 */
#include "platform/engine/headless_runner.h"

#include "platform/engine/world.h"

namespace dw {

std::int64_t runHeadless(World& world, std::int64_t frames) {
    std::int64_t stepped = 0;
    while ((frames < 0 || stepped < frames) && !world.quitRequested()) {
        world.step(World::kHeadlessFrameTime);
        ++stepped;
    }
    return stepped;
}

} // namespace dw
