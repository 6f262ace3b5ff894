#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <glm/vec3.hpp>

namespace dw {
class SceneObject;
}

// Slides Board distance units along the world's forward axis over lerpTime seconds while KeyHit
// is set (a scene event or an animation sets it). Clearing KeyHit stops the board where it is;
// it never slides back.
class MoveBoard : public dw::Component {
public:
    dw::Ref<dw::SceneObject> Board;
    glm::vec3 startpos{0.0f};
    glm::vec3 endpos{0.0f};
    float distance = 60.0f;
    float lerpTime = 5.0f;
    float currentLerptime = 0.0f;
    bool KeyHit = false;

protected:
    void onStart() override;
    void onUpdate() override;
};
