#pragma once

#include <cstddef>

#include <glm/vec2.hpp>

namespace dw {

class World;

struct RenderStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t instances = 0;
    std::size_t culledObjects = 0;
    double cpuMilliseconds = 0.0;   // processor time the renderer used on the calling thread
    double wallMilliseconds = 0.0;  // time render() took, waits for the graphics driver included
};

// Draws one frame of a world: the scene from its main camera, the camera's full-screen effects,
// then the interface. The desktop front end implements it over OpenGL; headless runs use
// HeadlessRenderer, which walks the same scene and counts what it would draw.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(World& world) = 0;
    virtual const RenderStats& lastStats() const = 0;
    // The size in pixels the world is rendered at.
    virtual glm::ivec2 renderSize() const = 0;
};

} // namespace dw
