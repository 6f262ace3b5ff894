#pragma once

#include <cstdint>

namespace dw {
class SceneObject;
class World;
namespace fps {
class Walker;
}
} // namespace dw

// The steps the harvesting targets share: what a hit costs, what it gives, how a tool wears and
// which story goals a felling or a broken rock can complete. Everything goes through the gameplay
// controller of the running scene; without one, resources and gauges are skipped with an error
// line while the class-wide counters still count.
namespace world::harvest {

// Item ids handed out (the item database's "Wood", "Coconut" and "Stone").
inline constexpr std::int32_t kWoodItem = 45;
inline constexpr std::int32_t kCoconutItem = 37;
inline constexpr std::int32_t kStoneItem = 43;

inline constexpr float kStaminaPerHit = 0.1f;
// Share of an axe or pick axe gauge one felling or rock takes.
inline constexpr float kGaugePerUse = 0.2f;

// The player's walker, whose stamina each hit costs: the one on the controller's player object,
// else the first in the scene. nullptr when the scene has none.
dw::fps::Walker* playerWalker(dw::World& world);

// Add with merge through the controller; a full bag shows its notice and the amount is lost.
void give(std::int32_t itemId, std::int32_t amount);

// The pickup images of a harvest hit.
void showWoodImage();
void showCoconutImage();
void showStoneImage();

// One use of the axe (a felled tree or palm): its counter, stored at once, the tree goal
// counter and the gauge.
void countAxeUse();
// One use of the pick axe (a broken rock): its counter, stored at once, the rock goal counter
// and the gauge.
void countPickAxeUse();
// Breaks the tool whose counter reached its limit.
void wearOutTools();

// Topples a felled tree or palm the first time (it then flickers and vanishes), and tests the
// tree goals every time.
void fellingStep(dw::SceneObject& tree);
// The story goals of broken rocks.
void rockGoals();

} // namespace world::harvest
