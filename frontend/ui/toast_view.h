#pragma once

#include <cstddef>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
class Text;
} // namespace dw

// Where the game's toasts are seen: the newest notice of the platform's toasts shows in label, on
// the notice, for kShortSeconds of real time (a toast outlasts a paused game); then the notice
// hides again.
class ToastView : public dw::Component {
public:
    static constexpr float kShortSeconds = 2.5f;

    dw::Ref<dw::SceneObject> notice;  // hidden between notices
    dw::Ref<dw::Text> label;          // on the notice

protected:
    void onStart() override;
    void onUpdate() override;

private:
    std::size_t m_seen = 0;
    float m_showFor = 0.0f;
};
