#include "world/aim/aim_manager.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "world/aim/enemy.h"
#include "world/aim/look_at_enemy.h"

#include <glm/geometric.hpp>

#include <algorithm>

void AimManager::onStart() {
    lookAtEnemies.clear();
    for (LookAtEnemy* part : object().getComponentsInChildren<LookAtEnemy>()) lookAtEnemies.emplace_back(part);
    for (Enemy* enemy : world().findComponents<Enemy>()) enemiesList.emplace_back(&enemy->object());
}

void AimManager::onUpdate() {
    // With the target of the previous frame, before this frame's choice.
    if (dw::InputState::of(world()).wasPressedThisFrame("LeftControl")) Shoot();
    chooseTarget();
    for (const dw::Ref<LookAtEnemy>& part : lookAtEnemies) {
        if (LookAtEnemy* live = part.get()) live->enemy = closestEnemy;
    }
}

void AimManager::chooseTarget() {
    float best = maxRange;
    const glm::vec3 here = object().position();
    for (const dw::Ref<dw::SceneObject>& entry : enemiesList) {
        // An enemy destroyed other than by a shot has no position left to compare.
        const dw::SceneObject* enemy = entry.get();
        if (!enemy) continue;
        // A dead or hidden animal is no target; it stays listed for when its herd brings it back.
        if (const Enemy* mark = enemy->getComponent<Enemy>(); mark && !mark->canBeAimedAt()) continue;
        const float distance = glm::distance(enemy->position(), here);
        if (distance < best) {
            closestEnemy = entry;
            best = distance;
        }
    }
}

void AimManager::Shoot() {
    dw::SceneObject* target = closestEnemy.get();
    if (!target || !LookAtEnemy::canShoot) return;
    Enemy* enemy = target->getComponent<Enemy>();
    if (!enemy) return;
    // An enemy that goes by the game's own rule stays listed: it may come back.
    const bool ruled = static_cast<bool>(enemy->shotRule);
    if (!ruled) {
        std::erase_if(enemiesList, [target](const dw::Ref<dw::SceneObject>& entry) { return entry.get() == target; });
    }
    if (enemy->Die() && ruled && closestEnemy.get() == target) closestEnemy = {};
}
