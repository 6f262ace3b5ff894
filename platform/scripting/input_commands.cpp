// The script commands of the player's devices: which one is in use, mouse look, and the pointer
// lock the game asks for.
#include "platform/scripting/script_session.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/scripting/script_line.h"
#include "platform/scripting/object_paths.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/input_state.h"

namespace dw::script {

// A wrong word count and a name outside the table both end in the usage text; a match sets the
// device and runs one frame.
ScriptResult ScriptSession::device(const Line& line) {
    // "keyboard" and "mouse" select the same device, so a script may write either.
    static constexpr std::pair<std::string_view, InputDevice> kDevices[] = {
        {"touch", InputDevice::Touch}, {"keyboard", InputDevice::KeyboardMouse}, {"mouse", InputDevice::KeyboardMouse},
        {"pad", InputDevice::Gamepad},
    };
    if (line.size() == 2) {
        for (const auto& [name, device] : kDevices) {
            if (line.word(1) != name) continue;
            InputState::of(m_world).setDevice(device);
            step(1);
            return ScriptResult::Passed;
        }
    }
    return usage(line, "device touch|keyboard|mouse|pad");
}

ScriptResult ScriptSession::look(const Line& line) {
    // The words are read only when there are exactly three, so a missing number and a malformed
    // one both end in the usage text below.
    const auto dx = line.size() == 3 ? parseFloat(line.word(1)) : std::nullopt;
    const auto dy = line.size() == 3 ? parseFloat(line.word(2)) : std::nullopt;
    if (!dx || !dy) return usage(line, "look DX DY");
    InputState::of(m_world).addDeviceLook({*dx, *dy});
    step(1);
    return ScriptResult::Passed;
}

// With no third word the mode is "tap", which takes two frames: down, step, up, step. "pad NAME
// down" takes one frame and posts no release, so the script has to send "pad NAME up" itself.
ScriptResult ScriptSession::pad(const Line& line) {
    if (line.size() < 2 || line.size() > 3) return usage(line, "pad BUTTON [down|up]");
    InputState& input = InputState::of(m_world);
    const std::string& button = line.word(1);
    const std::string mode = line.size() == 3 ? line.word(2) : "tap";
    if (mode != "down" && mode != "up" && mode != "tap") return usage(line, "pad BUTTON [down|up]");
    if (mode != "up") input.padDown(button);
    // A tap lets go a frame later: a button down and up between two frames would never be seen held.
    if (mode == "tap") step(1);
    if (mode != "down") input.padUp(button);
    step(1);
    return ScriptResult::Passed;
}

// Each axis is clamped to -1..1, so "stick 2 -0.5" pushes (1, -0.5). A fourth word is accepted
// only if it is "right"; without it the left stick moves.
ScriptResult ScriptSession::stick(const Line& line) {
    const bool right = line.size() == 4 && line.word(3) == "right";
    const auto x = line.size() >= 3 ? parseFloat(line.word(1)) : std::nullopt;
    const auto y = line.size() >= 3 ? parseFloat(line.word(2)) : std::nullopt;
    if (!x || !y || line.size() > 4 || (line.size() == 4 && !right)) return usage(line, "stick X Y [right]");
    InputState& input = InputState::of(m_world);
    const glm::vec2 push(std::clamp(*x, -1.0f, 1.0f), std::clamp(*y, -1.0f, 1.0f));
    // Both sticks are set in one call, so the one not named is passed back with its current value;
    // otherwise moving one would reset the other.
    if (right) {
        input.setPadSticks(input.leftStick(), push);
    } else {
        input.setPadSticks(push, input.rightStick());
    }
    step(1);
    return ScriptResult::Passed;
}

// The path starts at word 2, behind the command's own two words. If it can't be resolved, the
// result filled in by the lookup is returned.
ScriptResult ScriptSession::expectFocus(const Line& line) {
    ScriptResult result = ScriptResult::Passed;
    SceneObject* wanted = object(line, 2, line.size(), result);
    if (!wanted) return result;
    const FocusNavigator* navigator = FocusNavigator::find(m_world);
    // A world with no navigator counts as having no focus, so the check fails instead of stopping
    // on a null pointer.
    const SceneObject* focus = navigator ? navigator->focused() : nullptr;
    if (focus != wanted) return failure(line, quote(pathOf(*wanted)), focus ? quote(pathOf(*focus)) : "no focus");
    return result;
}

ScriptResult ScriptSession::expectPointer(const Line& line) {
    if (line.size() != 3 || (line.word(2) != "locked" && line.word(2) != "free")) {
        return usage(line, "expect pointer locked|free");
    }
    const bool locked = CursorState::of(m_world).locked();
    // Two yes/no values are compared: for "expect pointer free" on a locked pointer, true differs
    // from false, and the failure shows "free" against "locked".
    if (locked != (line.word(2) == "locked")) return failure(line, line.word(2), locked ? "locked" : "free");
    return ScriptResult::Passed;
}

} // namespace dw::script
