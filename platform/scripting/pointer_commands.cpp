// The pointer, the mouse buttons and look movement, and the keys.
#include "platform/engine/world.h"
#include "platform/scripting/object_paths.h"
#include "platform/scripting/script_session.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"

namespace dw::script {

namespace {
// Frames a drag takes between its press and its release.
constexpr int kDragSteps = 4;

using Kind = PointerInput::Action::Kind;

// Posts a move there, then the press and release the command asks for.
void postPointer(World& world, std::string_view command, glm::vec2 at, PointerButton button) {
    PointerInput& input = PointerInput::of(world);
    input.post({Kind::Move, at, button});
    if (command != "hover" && command != "hover-at") input.post({Kind::Down, at, button});
    if (command == "click" || command == "click-at") input.post({Kind::Up, at, button});
}

// The key a mouse button is while the pointer looks around, as the desktop names it.
const char* mouseKey(PointerButton button) { return button == PointerButton::Secondary ? "Mouse1" : "Mouse0"; }
} // namespace

bool ScriptSession::aimAt(const Line& line, const SceneObject& target, glm::vec2& point, ScriptResult& result) {
    const auto* rect = target.getComponent<LayoutRect>();
    if (!rect) {
        result = error(line, quote(pathOf(target)) + " has no layout rectangle to point at");
        return false;
    }
    // Layout groups arrange their children late in a frame; a panel shown by the last command
    // still holds the places of the frame before, so arrange it now as the next frame will.
    SceneObject* root = const_cast<SceneObject*>(&target);
    while (root->parent()) root = root->parent();
    LayoutGroup::arrangeAll(*root);
    point = rect->screenRect().center();
    return true;
}

// press|click|hover PATH [at DX DY] [secondary]: DX, DY in pixels from the centre, right and up.
ScriptResult ScriptSession::pointer(const Line& line) {
    const std::string& command = line.word(0);
    PointerButton button = PointerButton::Primary;
    std::size_t last = command == "hover" ? line.size() : buttonWord(line, 1, button);
    glm::vec2 offset{0.0f};
    if (last >= 5 && !line.tokens[last - 3].quoted && line.word(last - 3) == "at") {
        const auto dx = parseFloat(line.word(last - 2));
        const auto dy = parseFloat(line.word(last - 1));
        if (!dx || !dy) return usage(line, command + " PATH [at DX DY] [secondary]");
        offset = {*dx, *dy};
        last -= 3;
    }
    ScriptResult result = ScriptResult::Passed;
    SceneObject* target = object(line, 1, last, result);
    glm::vec2 at{0.0f};
    if (!target || !aimAt(line, *target, at, result)) return result;
    postPointer(m_world, command, at + offset, button);
    step(1);
    return ScriptResult::Passed;
}

// press-at|click-at|hover-at X Y [secondary]: screen pixels from the lower-left corner.
ScriptResult ScriptSession::pointerAt(const Line& line) {
    const std::string& command = line.word(0);
    PointerButton button = PointerButton::Primary;
    const std::size_t last = command == "hover-at" ? line.size() : buttonWord(line, 1, button);
    const auto x = last == 3 ? parseFloat(line.word(1)) : std::nullopt;
    const auto y = last == 3 ? parseFloat(line.word(2)) : std::nullopt;
    if (!x || !y) return usage(line, command + " X Y" + (command == "hover-at" ? "" : " [secondary]"));
    postPointer(m_world, command, {*x, *y}, button);
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::release(const Line& line) {
    PointerButton button = PointerButton::Primary;
    if (line.size() == 2 && line.word(1) == "secondary") {
        button = PointerButton::Secondary;
    } else if (line.size() != 1 && !(line.size() == 2 && line.word(1) == "primary")) {
        return usage(line, "release [secondary]");
    }
    PointerInput& input = PointerInput::of(m_world);
    input.post({Kind::Up, input.position().value_or(glm::vec2(0.0f)), button});
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::drag(const Line& line) {
    PointerButton button = PointerButton::Primary;
    const std::size_t last = buttonWord(line, 2, button);
    if (last != 3) return usage(line, "drag FROM TO [secondary] (quote paths that hold blanks)");
    ScriptResult result = ScriptResult::Passed;
    SceneObject* from = object(line, 1, 2, result);
    if (!from) return result;
    SceneObject* to = object(line, 2, 3, result);
    glm::vec2 a{0.0f}, b{0.0f};
    if (!to || !aimAt(line, *from, a, result) || !aimAt(line, *to, b, result)) return result;
    PointerInput& input = PointerInput::of(m_world);
    input.post({Kind::Move, a, button});
    input.post({Kind::Down, a, button});
    step(1);
    for (int i = 1; i <= kDragSteps; ++i) {
        input.post({Kind::Move, a + (b - a) * (static_cast<float>(i) / kDragSteps), button});
        step(1);
    }
    input.post({Kind::Up, b, button});
    step(1);
    return ScriptResult::Passed;
}

// mouse down|up [secondary]: the button while the pointer is locked for looking around, where
// it is a key of the game (the primary one swings the tool), not a press on the interface.
ScriptResult ScriptSession::mouse(const Line& line) {
    PointerButton button = PointerButton::Primary;
    const std::size_t last = buttonWord(line, 1, button);
    if (last != 2 || (line.word(1) != "down" && line.word(1) != "up")) return usage(line, "mouse down|up [secondary]");
    InputState& input = InputState::of(m_world);
    if (line.word(1) == "down") {
        input.keyDown(mouseKey(button));
    } else {
        input.keyUp(mouseKey(button));
    }
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::key(const Line& line) {
    if (line.size() < 2 || line.size() > 3) return usage(line, "key NAME [down|up]");
    InputState& input = InputState::of(m_world);
    const std::string& name = line.word(1);
    const std::string mode = line.size() == 3 ? line.word(2) : "tap";
    if (mode != "down" && mode != "up" && mode != "tap") return usage(line, "key NAME [down|up]");
    if (mode == "down" || mode == "tap") input.keyDown(name);
    if (mode == "up" || mode == "tap") input.keyUp(name);
    step(1);
    return ScriptResult::Passed;
}

} // namespace dw::script
