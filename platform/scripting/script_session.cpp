#include "platform/scripting/script_session.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/engine/world.h"
#include "platform/scripting/object_paths.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

namespace dw::script {

namespace {
// Frames a drag takes between its press and its release.
constexpr int kDragSteps = 4;
// Guards `wait` against a clock that barely moves.
constexpr long kMaxWaitFrames = 10'000'000;
} // namespace

ScriptSession::ScriptSession(World& world, std::string fileName, const ScriptHooks& hooks)
    : m_world(world),
      m_fileName(std::move(fileName)),
      m_hooks(hooks),
      m_out(hooks.out ? *hooks.out : std::cout),
      m_err(hooks.err ? *hooks.err : std::cerr) {}

ScriptResult ScriptSession::run(std::string_view text) {
    int number = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        std::string why;
        const auto line = parseLine(number, raw, why);
        if (!line) {
            Line bare;
            bare.number = number;
            return error(bare, why);
        }
        if (line->tokens.empty() || (!line->tokens[0].quoted && line->word(0).starts_with('#'))) continue;
        if (const ScriptResult r = execute(*line); r != ScriptResult::Passed) return r;
        if (end == text.size()) break;
    }
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::execute(const Line& line) {
    const std::string& command = line.word(0);
    if (command == "scene") return scene(line);
    if (command == "frames") return frames(line);
    if (command == "wait") return wait(line);
    if (command == "press" || command == "click" || command == "hover") return pointer(line);
    if (command == "release") return release(line);
    if (command == "drag") return drag(line);
    if (command == "key") return key(line);
    if (command == "slot") return slot(line);
    if (command == "pref") return pref(line);
    if (command == "expect") return expect(line);
    if (command == "dump") return dump(line);
    if (command == "device") return device(line);
    if (command == "look") return look(line);
    return error(line, "unknown command '" + command + "'");
}

// ---- reporting --------------------------------------------------------------------------------

ScriptResult ScriptSession::error(const Line& line, std::string_view message) {
    m_err << m_fileName << ':' << line.number << ": error: " << message << '\n';
    return ScriptResult::ScriptError;
}

ScriptResult ScriptSession::usage(const Line& line, std::string_view form) {
    return error(line, "expected: " + std::string(form));
}

ScriptResult ScriptSession::failure(const Line& line, std::string_view expected, std::string_view actual) {
    m_err << m_fileName << ':' << line.number << ": expectation failed: " << line.text << '\n'
          << "  expected: " << expected << '\n'
          << "  actual:   " << actual << '\n';
    return ScriptResult::Failed;
}

// ---- helpers ----------------------------------------------------------------------------------

void ScriptSession::step(int frames) {
    for (int i = 0; i < frames; ++i) m_world.step();
}

SceneObject* ScriptSession::object(const Line& line, std::size_t first, std::size_t last, ScriptResult& result) {
    const auto path = line.span(first, last);
    if (!path) {
        result = error(line, "missing path (quote a path that is followed by other words and holds blanks)");
        return nullptr;
    }
    SceneObject* found = resolvePath(m_world, *path);
    if (!found) result = error(line, "no object at path " + quote(*path));
    return found;
}

bool ScriptSession::aimAt(const Line& line, const SceneObject& target, glm::vec2& point, ScriptResult& result) {
    const auto* rect = target.getComponent<LayoutRect>();
    if (!rect) {
        result = error(line, quote(pathOf(target)) + " has no layout rectangle to point at");
        return false;
    }
    point = rect->screenRect().center();
    return true;
}

std::size_t ScriptSession::buttonWord(const Line& line, std::size_t from, PointerButton& button) const {
    std::size_t last = line.size();
    button = PointerButton::Primary;
    if (last > from + 1 && !line.tokens[last - 1].quoted) {
        if (line.word(last - 1) == "secondary") {
            button = PointerButton::Secondary;
            --last;
        } else if (line.word(last - 1) == "primary") {
            --last;
        }
    }
    return last;
}

// ---- time and scenes ----------------------------------------------------------------------------

ScriptResult ScriptSession::scene(const Line& line) {
    const auto name = line.rest(1);
    if (!name) return usage(line, "scene NAME");
    if (!m_world.scenes().hasScene(*name)) return error(line, "no scene named " + quote(*name));
    m_world.scenes().loadScene(*name);
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::frames(const Line& line) {
    const auto n = line.size() == 2 ? parseInt(line.word(1)) : std::nullopt;
    if (!n || *n < 0) return usage(line, "frames N (N a whole number, 0 or more)");
    step(*n);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::wait(const Line& line) {
    const auto seconds = line.size() == 2 ? parseDouble(line.word(1)) : std::nullopt;
    if (!seconds || *seconds < 0.0) return usage(line, "wait SECONDS (0 or more)");
    const double until = m_world.time().time + *seconds;
    for (long frame = 0; m_world.time().time + 1e-9 < until; ++frame) {
        if (m_world.time().timeScale <= 0.0f) return error(line, "game time is stopped (time scale 0); use frames");
        if (frame >= kMaxWaitFrames) return error(line, "game time hardly moves; use frames");
        m_world.step();
    }
    return ScriptResult::Passed;
}

// ---- pointer and keys ---------------------------------------------------------------------------

ScriptResult ScriptSession::pointer(const Line& line) {
    const std::string& command = line.word(0);
    PointerButton button = PointerButton::Primary;
    const std::size_t last = command == "hover" ? line.size() : buttonWord(line, 1, button);
    ScriptResult result = ScriptResult::Passed;
    SceneObject* target = object(line, 1, last, result);
    glm::vec2 at{0.0f};
    if (!target || !aimAt(line, *target, at, result)) return result;
    PointerInput& input = PointerInput::of(m_world);
    using Kind = PointerInput::Action::Kind;
    input.post({Kind::Move, at, button});
    if (command != "hover") input.post({Kind::Down, at, button});
    if (command == "click") input.post({Kind::Up, at, button});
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
    input.post({PointerInput::Action::Kind::Up, input.position().value_or(glm::vec2(0.0f)), button});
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
    using Kind = PointerInput::Action::Kind;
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

ScriptResult ScriptSession::key(const Line& line) {
    if (line.size() < 2 || line.size() > 3) return usage(line, "key NAME [down|up]");
    InputState& input = InputState::of(m_world);
    const std::string& name = line.word(1);
    const std::string mode = line.size() == 3 ? line.word(2) : "tap";
    if (mode == "down" || mode == "tap") input.keyDown(name);
    if (mode == "up" || mode == "tap") input.keyUp(name);
    if (mode != "down" && mode != "up" && mode != "tap") return usage(line, "key NAME [down|up]");
    step(1);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::slot(const Line& line) {
    const auto n = line.size() == 2 ? parseInt(line.word(1)) : std::nullopt;
    if (!n || *n < 0) return usage(line, "slot N");
    if (!m_hooks.setSlot) return error(line, "this run cannot change the save slot");
    m_hooks.setSlot(*n);
    return ScriptResult::Passed;
}

// ---- checks -------------------------------------------------------------------------------------

ScriptResult ScriptSession::expect(const Line& line) {
    if (line.size() < 2) return usage(line, "expect pref|active|hidden|absent|text|count|pointer ...");
    const std::string& what = line.word(1);
    if (what == "pref") return expectPref(line);
    if (what == "pointer") return expectPointer(line);
    ScriptResult result = ScriptResult::Passed;
    if (what == "absent") {
        const auto path = line.rest(2);
        if (!path) return usage(line, "expect absent PATH");
        if (SceneObject* o = resolvePath(m_world, *path)) return failure(line, "no object", "found " + quote(pathOf(*o)));
        return ScriptResult::Passed;
    }
    if (what == "active" || what == "hidden") {
        SceneObject* o = object(line, 2, line.size(), result);
        if (!o) return result;
        const bool active = o->activeInHierarchy();
        if (active != (what == "active")) return failure(line, what, active ? "active" : "hidden");
        return result;
    }
    if (what == "text") {
        if (line.size() < 4) return usage(line, "expect text PATH \"TEXT\"");
        SceneObject* o = object(line, 2, line.size() - 1, result);
        if (!o) return result;
        const Text* text = o->getComponent<Text>();
        if (!text) return error(line, quote(pathOf(*o)) + " has no text");
        const std::string& want = line.word(line.size() - 1);
        if (text->text() != want) return failure(line, quote(want), quote(text->text()));
        return result;
    }
    if (what == "count") {
        const auto n = line.size() >= 4 ? parseInt(line.word(line.size() - 1)) : std::nullopt;
        if (!n) return usage(line, "expect count PATH N");
        SceneObject* o = object(line, 2, line.size() - 1, result);
        if (!o) return result;
        std::size_t count = 0;
        for (const SceneObject* c : o->children()) count += c->isDestroyPending() ? 0 : 1;
        if (static_cast<long>(count) != *n) return failure(line, std::to_string(*n) + " children", std::to_string(count) + " children");
        return result;
    }
    return error(line, "unknown expectation '" + what + "'");
}

ScriptResult ScriptSession::dump(const Line& line) {
    if (line.size() == 2 && line.word(1) == "prefs") {
        dumpPrefs();
        return ScriptResult::Passed;
    }
    if (line.size() >= 2 && line.word(1) == "tree") {
        if (line.size() == 2) {
            dumpWorld(m_out, m_world);
            return ScriptResult::Passed;
        }
        ScriptResult result = ScriptResult::Passed;
        SceneObject* o = object(line, 2, line.size(), result);
        if (o) dumpTree(m_out, *o);
        return result;
    }
    return usage(line, "dump prefs | dump tree [PATH]");
}

} // namespace dw::script
