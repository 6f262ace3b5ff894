#pragma once

#include <vector>

namespace dw {
class SceneObject;
}
class AimManager;
class Enemy;

namespace world::aim {

// One turning body part of an aiming rig.
struct AimPart {
    dw::SceneObject* part = nullptr;
    bool leftArm = false;
    bool rightArm = false;
    bool canLean = false;
};

// Puts an AimManager on character and a LookAtEnemy on every part, all aiming from
// fovStartPoint (its position and forward). Call it while a construction scope is open or
// before play starts: the rig collects its parts and the enemies when it starts.
AimManager& attachAimRig(dw::SceneObject& character, dw::SceneObject& fovStartPoint, const std::vector<AimPart>& parts);

// Makes target an enemy the rig can pick and shoot; a shot destroys target.
Enemy& markEnemy(dw::SceneObject& target);

} // namespace world::aim
