#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

// Marks a target the aim rig may pick and shoot.
class Enemy : public dw::Component {
public:
    // What dies with the enemy, normally its root; this object when unset.
    dw::Ref<dw::SceneObject> me;

    // Destroys me at the end of the frame.
    void Die();
};
