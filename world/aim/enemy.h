#pragma once

#include <functional>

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
    // The game's own rule for a shot at this enemy, set where a shot must count as the game
    // counts a kill (an animal: the hunting rule, its meat and the tool's wear). It returns true
    // when the shot killed. Unset, a shot destroys me.
    std::function<bool()> shotRule;
    // Whether the enemy can be aimed at now (alive, on the island); unset, always.
    std::function<bool()> aimable;

    // A shot: through shotRule when set, else me is destroyed at the end of the frame. True when
    // the enemy died of it.
    bool Die();
    bool canBeAimedAt() const;
};
