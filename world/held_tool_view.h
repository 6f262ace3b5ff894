#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw::fps {
class CameraRig;
class PlayerAttack;
class WeaponSwitcher;
} // namespace dw::fps

// The tool in hand as the player sees it in first person, below and right of the view: of this
// object's children the one named as the weapon in hand shows ("Axe", "Knife", ...), none with
// bare hands or in third person, where the body shows what it holds. A swing tips it forward.
class HeldToolView : public dw::Component {
public:
    dw::Ref<dw::fps::WeaponSwitcher> switcher;
    dw::Ref<dw::fps::CameraRig> camera;
    dw::Ref<dw::fps::PlayerAttack> attack;
    float swingDegrees = 40.0f;

protected:
    void onCreate() override;
    void onLateUpdate() override;

private:
    glm::quat m_rest{1.0f, 0.0f, 0.0f, 0.0f};
};
