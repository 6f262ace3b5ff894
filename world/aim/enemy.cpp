/*
 * Carries out a shot at an enemy, by its own rule when set, and decides whether it can be
 * targeted.
 */
#include "world/aim/enemy.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

bool Enemy::Die() {
    if (shotRule) return shotRule();
    dw::SceneObject* body = me.get();
    world().destroy(body ? *body : object());
    return true;
}

bool Enemy::canBeAimedAt() const { return object().activeInHierarchy() && (!aimable || aimable()); }
