#pragma once

#include <functional>

#include <glm/vec3.hpp>

namespace dw {
class SceneObject;
}

namespace dw::fps {

// Ground height of the terrain at a world position (x, z).
using HeightQuery = std::function<float(float x, float z)>;

// Moves a character's body through the world. The walker decides where it wants to go; the
// motor decides how much of that the world allows. A physics-backed motor slots in here.
class CharacterMotor {
public:
    virtual ~CharacterMotor() = default;
    // Moves body by displacement (world units) and returns whether it stands on the ground
    // afterwards.
    virtual bool move(SceneObject& body, const glm::vec3& displacement) = 0;
};

// Kinematic movement over a height field: the body never sinks below the ground under it. With
// no height query the ground is flat at height 0.
class TerrainMotor : public CharacterMotor {
public:
    explicit TerrainMotor(HeightQuery ground = {}) : m_ground(std::move(ground)) {}
    bool move(SceneObject& body, const glm::vec3& displacement) override;
    float groundAt(float x, float z) const { return m_ground ? m_ground(x, z) : 0.0f; }

private:
    HeightQuery m_ground;
};

} // namespace dw::fps
