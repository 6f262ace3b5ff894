#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/engine/component.h"

namespace dw {

// Sun, ambient light, fog, sky and sea colours of a scene.
struct LightingSettings {
    glm::vec3 sunDirection{-0.4f, -0.8f, -0.45f};  // the way the light travels
    glm::vec3 sunColour{1.0f, 0.95f, 0.85f};
    glm::vec3 ambientColour{0.42f, 0.45f, 0.52f};
    glm::vec3 fogColour{0.72f, 0.84f, 0.93f};
    float fogStart = 120.0f;  // metres from the eye where fog begins
    float fogEnd = 650.0f;    // metres where it hides everything
    glm::vec3 skyTopColour{0.25f, 0.5f, 0.85f};
    glm::vec3 skyHorizonColour{0.72f, 0.84f, 0.93f};
    glm::vec4 waterColour{0.1f, 0.45f, 0.6f, 0.85f};
    float waterWaveHeight = 0.15f;
};

// Holds a scene's lighting; the renderer takes the first active one, or the defaults when none.
class LightingComponent : public Component {
public:
    LightingSettings settings;

    static LightingSettings current(const World& world);
};

} // namespace dw
