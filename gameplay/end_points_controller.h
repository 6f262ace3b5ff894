#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/trigger_receiver.h"

#include <cstdint>

namespace dw {
class SceneObject;
}

// The shore (mission 1) and island (mission 4) end points: an object named "EndPoint" whose
// trigger ends the mission when the player reaches it, once per scene visit.
class EndPointsController : public dw::Component, public dw::TriggerReceiver {
public:
    // 1 asks the scene loader for the tutorial scene; kept for the whole run.
    static inline std::int32_t tutorialscenefor = 0;

    dw::Ref<dw::SceneObject> CanvesControl;  // the controls hidden when the shore is reached
    bool flag = true;                        // still waiting for the player

    // Mission + 1 and the end of the mission.
    void EndResult();
    void onTriggerEnter(dw::Collider& other) override;
};
