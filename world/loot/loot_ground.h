#pragma once

#include <glm/vec2.hpp>

namespace dw {
class HeightFieldCollider;
class Random;
class World;
} // namespace dw

namespace world::loot {

// The ground the loot is spread over: the first shown terrain of the world. Positions are
// metres from the terrain's corner (row 0, column 0) along +x and +z, heights local to it.
class LootGround {
public:
    // The world's active terrain; empty() when it has none.
    static LootGround active(const dw::World& world);
    explicit LootGround(const dw::HeightFieldCollider* terrain = nullptr) : m_terrain(terrain) {}

    bool empty() const { return m_terrain == nullptr; }
    // Extent along x and z in metres; zero without a terrain.
    glm::vec2 size() const;
    // Bilinear height at a point, the edge heights holding outside; 0 without a terrain.
    float heightAt(float x, float z) const;
    // A spot between 5 m from each edge, drawn anew (up to kDryTries times) while the ground
    // there lies below lowest, so loot is never left on the sea floor; the last draw when none
    // was dry enough.
    static constexpr int kDryTries = 50;
    glm::vec2 drawSpot(dw::Random& random, float lowest) const;

private:
    const dw::HeightFieldCollider* m_terrain;
};

} // namespace world::loot
