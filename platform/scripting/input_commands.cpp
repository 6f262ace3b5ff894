// The script commands of the player's devices: which one is in use, mouse look, and the pointer
// lock the game asks for.
#include "platform/scripting/script_session.h"

#include "platform/engine/world.h"
#include "platform/scripting/script_line.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/input_state.h"

namespace dw::script {

ScriptResult ScriptSession::device(const Line& line) {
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
    const auto dx = line.size() == 3 ? parseFloat(line.word(1)) : std::nullopt;
    const auto dy = line.size() == 3 ? parseFloat(line.word(2)) : std::nullopt;
    if (!dx || !dy) return usage(line, "look DX DY");
    InputState::of(m_world).addDeviceLook({*dx, *dy});
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::expectPointer(const Line& line) {
    if (line.size() != 3 || (line.word(2) != "locked" && line.word(2) != "free")) {
        return usage(line, "expect pointer locked|free");
    }
    const bool locked = CursorState::of(m_world).locked();
    if (locked != (line.word(2) == "locked")) return failure(line, line.word(2), locked ? "locked" : "free");
    return ScriptResult::Passed;
}

} // namespace dw::script
