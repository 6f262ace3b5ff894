// The checks (`expect ...`) and the dumps of objects.
#include <spdlog/fmt/fmt.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/world.h"
#include "platform/scripting/object_paths.h"
#include "platform/scripting/script_session.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dw::script {

namespace {
// Values read back from floats are compared this closely.
constexpr double kTolerance = 1e-4;

// The g format drops trailing zeros, so messages show 1 and 0.25 instead of 1.000000 and 0.250000.
std::string number(double value) { return fmt::format("{:g}", value); }
} // namespace

// Word 0 is the command, word 1 the kind of check, and the arguments start at word 2. A kind not
// listed here goes on to expectObject, which reports it if it does not know it either.
ScriptResult ScriptSession::expect(const Line& line) {
    if (line.size() < 2) return usage(line, "expect WHAT ... (see docs/scripting.md)");
    const std::string& what = line.word(1);
    if (what == "pref") return expectPref(line);
    if (what == "pointer") return expectPointer(line);
    if (what == "focus") return expectFocus(line);
    if (what == "value" || what == "fill" || what == "timescale" || what == "near") return expectNumber(line, what);
    if (what == "analytics" || what == "log" || what == "sound") return expectOutside(line, what);
    return expectObject(line, what);
}

ScriptResult ScriptSession::expectObject(const Line& line, const std::string& what) {
    // object() receives result to fill in when it finds nothing. The checks below therefore return
    // result as it stands after a null, and it is still Passed when they reach their end.
    ScriptResult result = ScriptResult::Passed;
    if (what == "absent") {
        const auto path = line.rest(2);
        if (!path) return usage(line, "expect absent PATH");
        // Looked up with resolvePath and not with object(), because here a missing object is the
        // success.
        if (SceneObject* o = resolvePath(m_world, *path)) return failure(line, "no object", "found " + quote(pathOf(*o)));
        return ScriptResult::Passed;
    }
    if (what == "active" || what == "hidden") {
        SceneObject* o = object(line, 2, line.size(), result);
        if (!o) return result;
        const bool active = o->activeInHierarchy();
        // For "hidden" the right side is false, so an active object fails; for "active" it is the
        // other way round. The hierarchy's state is used, not just the object's own switch.
        if (active != (what == "active")) return failure(line, what, active ? "active" : "hidden");
        return result;
    }
    // With "not" in front the path starts one word later, at word 3, so the line needs at least
    // four words.
    if (what == "interactable" || (what == "not" && line.size() > 3 && line.word(2) == "interactable")) {
        const bool want = what == "interactable";
        SceneObject* o = object(line, want ? 2 : 3, line.size(), result);
        if (!o) return result;
        const auto* control = o->getComponent<Selectable>();
        // An object that cannot be checked this way gives an error, while failure is kept for a
        // check that was made and did not hold.
        if (!control) return error(line, quote(pathOf(*o)) + " is not a control (button, slider, toggle, drop-down)");
        const bool is = control->isInteractable();
        if (is != want) return failure(line, want ? "interactable" : "not interactable", is ? "interactable" : "not interactable");
        return result;
    }
    if (what == "text" || what == "sprite") {
        if (line.size() < 4) return usage(line, "expect " + what + " PATH \"" + (what == "text" ? "TEXT" : "NAME") + "\"");
        // The last word is the wanted string and everything between it and the kind is the path,
        // so the range ends one word early.
        SceneObject* o = object(line, 2, line.size() - 1, result);
        if (!o) return result;
        const std::string& want = line.word(line.size() - 1);
        std::string have;
        if (what == "text") {
            const Text* text = o->getComponent<Text>();
            if (!text) return error(line, quote(pathOf(*o)) + " has no text");
            have = text->text();
        } else {
            const Image* image = o->getComponent<Image>();
            if (!image) return error(line, quote(pathOf(*o)) + " has no image");
            have = image->sprite();
        }
        // The whole string must match, letter case and spaces included.
        if (have != want) return failure(line, quote(want), quote(have));
        return result;
    }
    if (what == "count") {
        // The length is tested first, so that a line without a number cannot have its path read as
        // one. A short line and an unreadable number end in the same usage message.
        const auto n = line.size() >= 4 ? parseInt(line.word(line.size() - 1)) : std::nullopt;
        if (!n) return usage(line, "expect count PATH N");
        SceneObject* o = object(line, 2, line.size() - 1, result);
        if (!o) return result;
        std::size_t count = 0;
        // Direct children alone are counted. One that is waiting to be destroyed is still in the
        // list but no longer counts: three children with one of them pending give 2.
        for (const SceneObject* c : o->children()) count += c->isDestroyPending() ? 0 : 1;
        if (static_cast<long>(count) != *n) return failure(line, std::to_string(*n) + " children", std::to_string(count) + " children");
        return result;
    }
    return error(line, "unknown expectation '" + what + "'");
}

// expect value|fill PATH N, expect timescale N, expect near PATH X Y Z R.
ScriptResult ScriptSession::expectNumber(const Line& line, const std::string& what) {
    ScriptResult result = ScriptResult::Passed;
    if (what == "timescale") {
        // This check has no path, so the line must be exactly three words long.
        const auto want = line.size() == 3 ? parseDouble(line.word(2)) : std::nullopt;
        if (!want) return usage(line, "expect timescale N");
        const double have = m_world.time().timeScale;
        // The tolerance absorbs the rounding of floats: 0.3 kept in a float reads back as about
        // 0.30000001 and still matches.
        if (std::fabs(have - *want) > kTolerance) return failure(line, number(*want), number(have));
        return result;
    }
    if (what == "near") {
        // Seven words are the least: the command, the kind, one word of path and four numbers.
        if (line.size() < 7) return usage(line, "expect near PATH X Y Z R");
        float v[4];
        for (int i = 0; i < 4; ++i) {
            // The numbers are counted from the end of the line, so the path may take up more than
            // one word. In a line of seven words they are words 3 to 6, and the path is word 2.
            const auto n = parseFloat(line.word(line.size() - 4 + static_cast<std::size_t>(i)));
            if (!n) return usage(line, "expect near PATH X Y Z R (numbers)");
            v[i] = *n;
        }
        SceneObject* o = object(line, 2, line.size() - 4, result);
        if (!o) return result;
        const glm::vec3 at = o->position();
        const float distance = glm::length(at - glm::vec3(v[0], v[1], v[2]));
        // A distance of exactly R still passes.
        if (distance > v[3]) {
            return failure(line, fmt::format("within {:g} of ({:g}, {:g}, {:g})", v[3], v[0], v[1], v[2]),
                           fmt::format("at ({:.2f}, {:.2f}, {:.2f}), {:.2f} away", at.x, at.y, at.z, distance));
        }
        return result;
    }
    // What remains is "value" and "fill", which share the form of path and number.
    const auto want = line.size() >= 4 ? parseDouble(line.word(line.size() - 1)) : std::nullopt;
    if (!want) return usage(line, "expect " + what + " PATH N");
    SceneObject* o = object(line, 2, line.size() - 1, result);
    if (!o) return result;
    double have = 0.0;
    // "fill" reads the image, even on an object that is also a slider. "value" takes the first
    // control found, in the order slider, drop-down list, toggle.
    if (what == "fill") {
        const Image* image = o->getComponent<Image>();
        if (!image) return error(line, quote(pathOf(*o)) + " has no image");
        have = image->fillAmount();
    } else if (const auto* slider = o->getComponent<Slider>()) {
        have = slider->value();
    } else if (const auto* dropdown = o->getComponent<Dropdown>()) {
        have = dropdown->value();
    } else if (const auto* toggle = o->getComponent<Toggle>()) {
        // A toggle compares as a number, so a script expects 1 for on and 0 for off.
        have = toggle->isOn() ? 1.0 : 0.0;
    } else {
        return error(line, quote(pathOf(*o)) + " has no slider, drop-down list or toggle");
    }
    if (std::fabs(have - *want) > kTolerance) return failure(line, number(*want), number(have));
    return result;
}

// expect analytics EVENT, expect log TEXT, expect sound NAME: since the script began.
ScriptResult ScriptSession::expectOutside(const Line& line, const std::string& what) {
    // Everything after the kind is taken as one name or text, so there is no further argument to
    // split off.
    const auto want = line.rest(2);
    if (!want) return usage(line, "expect " + what + (what == "log" ? " TEXT" : what == "sound" ? " NAME" : " EVENT"));
    if (what == "analytics") {
        // Without this the check would fail with "no events", as if the game had sent none, when
        // nobody was listening.
        if (!m_watchingAnalytics) return error(line, "this run has no analytics service");
        // The event may have come at any time since the script began; neither its order nor how
        // often it came is checked.
        if (m_analytics.count(*want) > 0) return ScriptResult::Passed;
        std::string seen;
        for (const std::string& name : m_analytics) seen += (seen.empty() ? "" : ", ") + name;
        return failure(line, "an event named " + quote(*want), seen.empty() ? "no events" : seen);
    }
    if (what == "log") {
        // Any captured line holding the text is enough, wherever in the line it stands, with
        // letter case mattering. A failure quotes the latest line, to show how far the run had
        // got.
        const auto lines = m_log.lines();
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&](const log::CapturedLine& l) { return l.text.find(*want) != std::string::npos; });
        if (found) return ScriptResult::Passed;
        return failure(line, "a log line holding " + quote(*want), lines.empty() ? "no log lines" : quote(lines.back().text) + " last");
    }
    // Only "sound" is left at this point. It needs the recording backend, whose list of events is
    // searched below.
    if (!m_hooks.sounds) return error(line, "sounds are written down only in a headless run");
    for (const auto& e : m_hooks.sounds->events()) {
        // A sound counts from its start, whether or not it has stopped since. The clip name must
        // match in full, unlike the text of a log line.
        if (e.kind == RecordingAudioBackend::Event::Kind::Start && e.clip == *want) return ScriptResult::Passed;
    }
    // Gathers the clips that did start, so that the message shows what was heard instead.
    std::string played;
    for (const auto& e : m_hooks.sounds->events()) {
        if (e.kind == RecordingAudioBackend::Event::Kind::Start && played.find(e.clip) == std::string::npos) {
            played += (played.empty() ? "" : ", ") + e.clip;
        }
    }
    return failure(line, "the sound " + quote(*want) + " played", played.empty() ? "no sounds" : played);
}

// Writes state out for reading and compares nothing, so it passes unless the line is malformed or
// the object is not found.
ScriptResult ScriptSession::dump(const Line& line) {
    // The length must be exactly two here: extra words after "prefs" match no other form and end
    // at the usage message.
    if (line.size() == 2 && line.word(1) == "prefs") {
        dumpPrefs();
        return ScriptResult::Passed;
    }
    ScriptResult result = ScriptResult::Passed;
    if (line.size() >= 3 && line.word(1) == "transform") {
        SceneObject* o = object(line, 2, line.size(), result);
        // On a null object nothing is written, and result carries the reason back from object().
        if (o) dumpTransform(m_out, *o);
        return result;
    }
    if (line.size() >= 2 && line.word(1) == "tree") {
        // Without a path the whole world is written, with one just the tree below that object.
        if (line.size() == 2) {
            dumpWorld(m_out, m_world);
            return ScriptResult::Passed;
        }
        SceneObject* o = object(line, 2, line.size(), result);
        if (o) dumpTree(m_out, *o);
        return result;
    }
    return usage(line, "dump prefs | dump tree [PATH] | dump transform PATH");
}

} // namespace dw::script
