#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class MeshComponent;
}

namespace frontend::hud {

// A struck tree or rock shivers for a moment about its base, then stands exactly as it stood.
// Each hit starts the shiver again; one that physics has taken over (a felled trunk) is left to
// it. Found on, or added to, the struck object by start().
class HitShake : public dw::Component {
public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kDegrees = 3.0f;

    static void start(dw::SceneObject& struck);
    bool shaking() const { return m_left > 0.0f; }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    glm::quat m_rest{1.0f, 0.0f, 0.0f, 0.0f};
    float m_left = 0.0f;
};

// A struck animal flashes red for a moment: every mesh below it, then their own colours back.
class HitFlash : public dw::Component {
public:
    static constexpr float kSeconds = 0.15f;
    static constexpr glm::vec4 kTint{1.0f, 0.3f, 0.25f, 1.0f};

    static void start(dw::SceneObject& animal);
    bool flashing() const { return m_left > 0.0f; }

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void restore();
    std::vector<std::pair<dw::Ref<dw::MeshComponent>, glm::vec4>> m_colours;
    float m_left = 0.0f;
};

} // namespace frontend::hud
