#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/pointer_events.h"

namespace dw::touch {

// An on-screen button read by polling, the way the player's controls read keys: held while a
// pointer pressed it and has not let go, and "just pressed" for exactly the one frame after the
// press reached it. With a key set, the button also holds that key of the world's input state, so
// a jump button drives the walker exactly as the keyboard's jump key does; and the key pressed by
// any other means (the keyboard, a pad button mapped to it) counts as a press of the button.
class TouchButton : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    std::string key;  // the keyboard key it stands in for; empty: none

    bool isPressed() const;
    bool justPressed() const;

    void onPointerPress(const PointerEvent& event) override;
    void onPointerRelease(const PointerEvent& event) override;

protected:
    void onCreate() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void release();

    bool m_held = false;
    bool m_pressPending = false;  // pressed since the last frame began
    bool m_justPressed = false;
    std::uint64_t m_inputHook = 0;
};

} // namespace dw::touch
