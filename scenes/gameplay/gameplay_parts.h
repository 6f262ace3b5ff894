#pragma once
// The pieces the GamePlay scene builder assembles; each fills the controller fields it makes.

#include <glm/vec3.hpp>

class GameController;

namespace dw {
class SceneObject;
class World;
struct IslandLayout;
} // namespace dw

namespace scenes::gameplay_parts {

// "Env": terrain, sea and the placed resources; "Missions" with one hidden child per mission
// (child 0 of each: the player's start); the five structures, hidden.
void buildIsland(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// The player (tag "Player") with the first-person kit, the two character models and the camera.
void buildPlayer(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// Mission 1's partner "Rssy" (below the mission list's child 1), the float below the player that
// she is tied to, and the shore end point hidden until she is rescued; after the island, the
// player and the HUD.
void buildRescue(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// Below mission 0's child: the boat of the opening trip (its path, sound and StartUpVideo, with
// the player seated aboard), the rocks it runs onto, the splash and the fade. After the player.
void buildBoatTrip(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// The HUD canvas with every panel, button and readout the controller and the readouts use.
void buildHud(dw::World& world, GameController& controller);

// "Animals" below parent: rabbits, stags, wolves and crocodiles at spots drawn from the island's
// seed, walking on the terrain.
void buildCreatures(dw::World& world, const dw::IslandLayout& layout, dw::SceneObject& parent);

// The campfire's and tanning rack's handlers, station buttons (below the object tagged
// "PickupButton"), progress bars and message panels; after the island and the HUD.
void buildStations(dw::World& world, GameController& controller);

// Desktop play on the HUD: touch controls that step aside, the crosshair and interaction prompt,
// the panels that free the pointer and close on Escape, key shortcuts, the task line and the marks
// on the maps. After the stations.
void buildDesktopPlay(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// The smaller pieces of play: pause and failure dialogs, rewarded offers, toasts, the frame-time
// readout, blood on damage, aim assist, animal culling, the shipwreck's rope and plank. After the
// stations, before the desktop play.
void buildPieces(dw::World& world, const dw::IslandLayout& layout, GameController& controller);

// A child at the parent's own place that glows with the shared model, unlit (flames, beacons).
dw::SceneObject& glowingChild(dw::World& world, dw::SceneObject& parent, const char* name, const char* model);

// A scene object with a shared model mesh, or none when the model name is unknown.
dw::SceneObject& placeModel(dw::World& world, dw::SceneObject* parent, const char* name, const char* model,
                            const glm::vec3& position, float rotationDegrees = 0.0f, float scale = 1.0f);

} // namespace scenes::gameplay_parts
