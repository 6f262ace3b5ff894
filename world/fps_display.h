#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

// A diagnostic readout of the smoothed frame time in the top-left corner of the screen. Creating
// it also fixes the frame rate at 60 and keeps the screen from sleeping.
class FPSDisplay : public dw::Component {
public:
    static constexpr int kTargetFrameRate = 60;

    float deltaTime = 0.0f;  // smoothed real frame time, seconds
    int w = 0;               // screen size in pixels at the last draw
    int h = 0;
    float fps = 0.0f;        // frames per second shown at the last draw

    // "16.7 ms (60 fps)": milliseconds to one decimal, frames per second to none, halves rounded
    // away from zero.
    static std::string frameTimeText(float milliseconds, float framesPerSecond);

    // The text the readout draws into; absent while no canvas was found.
    dw::Text* label() const { return m_label.get(); }

protected:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void draw();
    void makeLabel();

    dw::Ref<dw::Text> m_label;
    dw::Ref<dw::SceneObject> m_labelObject;
    dw::World::HookId m_drawHook = 0;
};
