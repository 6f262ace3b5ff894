#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <vector>

namespace dw {
class CameraComponent;
namespace fps {
class Creature;
}
} // namespace dw

// Shows the island's animals near the camera and hides the far ones: once at start, then every
// kCheckEveryFrames frames. Only the animals present at start are culled.
class ObjectOnOFFSystem : public dw::Component {
public:
    static constexpr float kShowDistance = 200.0f;  // world units, inclusive
    static constexpr int kCheckEveryFrames = 600;

    std::vector<dw::Ref<dw::fps::Creature>> Objs;
    float distances = 0.0f;
    // The scene's main camera when unset.
    dw::Ref<dw::CameraComponent> _MainCamera;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void cull();
};
