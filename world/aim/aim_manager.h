#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace dw {
class SceneObject;
}
class LookAtEnemy;

// The aiming rig on a character's root: knows the scene's enemies (those present when it
// starts), picks the nearest within maxRange each frame and hands it to every LookAtEnemy on
// this object and below. Shoot kills the chosen enemy outright while an arm is on target.
class AimManager : public dw::Component {
public:
    std::vector<dw::Ref<LookAtEnemy>> lookAtEnemies;
    std::vector<dw::Ref<dw::SceneObject>> enemiesList;
    dw::Ref<dw::SceneObject> closestEnemy;
    float maxRange = 1000.0f;

    // Also on the left Control key; a touch control calls it directly.
    void Shoot();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void chooseTarget();
};
