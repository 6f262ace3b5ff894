#include "world/aim/enemy.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

void Enemy::Die() {
    dw::SceneObject* body = me.get();
    world().destroy(body ? *body : object());
}
