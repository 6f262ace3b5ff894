#pragma once

#include <string>

#include "platform/kits/fps/move_input.h"

namespace dw {
class World;
}

namespace dw::fps {

// The player's controls from the world's keyboard and mouse state: the "Horizontal" and
// "Vertical" axes, jump on Space, sprint while LeftShift is held, look from the look delta.
class KeyInputSource : public InputSource {
public:
    explicit KeyInputSource(World& world) : m_world(world) {}
    MoveInput read() override;

    std::string jumpKey = "Space";
    std::string sprintKey = "LeftShift";

private:
    World& m_world;
};

} // namespace dw::fps
