/*
 * Sets up aiming on scene objects: the character gets the manager, its parts get the turning
 * components, and targets get the Enemy mark that the manager looks for.
 */
#include "world/aim/aim_placement.h"

#include "platform/engine/scene_object.h"
#include "world/aim/aim_manager.h"
#include "world/aim/enemy.h"
#include "world/aim/look_at_enemy.h"

namespace world::aim {

AimManager& attachAimRig(dw::SceneObject& character, dw::SceneObject& fovStartPoint, const std::vector<AimPart>& parts) {
    auto& rig = character.addComponent<AimManager>();
    for (const AimPart& part : parts) {
        // A null entry is skipped, so a caller may list a part the character lacks.
        if (!part.part) continue;
        auto& look = part.part->addComponent<LookAtEnemy>();
        look.fovStartPoint = &fovStartPoint;
        look.leftArm = part.leftArm;
        look.rightArm = part.rightArm;
        look.canLean = part.canLean;
    }
    return rig;
}

Enemy& markEnemy(dw::SceneObject& target) {
    auto& enemy = target.addComponent<Enemy>();
    enemy.me = &target;
    return enemy;
}

} // namespace world::aim
