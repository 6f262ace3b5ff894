/*
 * Executes a script line by line: run() splits the text, execute() picks a command by the first
 * word, and the first result other than Passed ends the run. Commands that need time to pass go
 * through step(), which advances the world or calls the frame hook. Helpers that return something
 * else hand a ScriptResult back through a reference, so their callers start it at Passed and look
 * at it before using the returned value.
 */
#include "platform/scripting/script_session.h"

#include <cmath>
#include <iostream>
#include <sstream>

#include "platform/engine/world.h"
#include "platform/scripting/object_paths.h"
#include "platform/services/platform_services.h"

namespace dw::script {

namespace {
// Guards `wait` against a clock that barely moves.
constexpr long kMaxWaitFrames = 10'000'000;
// `wait` takes whole 32-bit seconds at most; longer would never end in practice.
constexpr double kMaxWaitSeconds = 2147483648.0;
// `wait until` gives up after this long unless the line says otherwise.
constexpr double kDefaultTimeout = 30.0;

// Blank includes '\r', so an empty line of a CRLF file is skipped too. execute() reads word 0
// without a check and relies on blank lines being dropped here.
bool isCommentOrBlank(std::string_view raw) {
    const std::size_t first = raw.find_first_not_of(" \t\r");
    return first == std::string_view::npos || raw[first] == '#';
}
} // namespace

ScriptSession::ScriptSession(World& world, std::string fileName, const ScriptHooks& hooks)
    : m_world(world),
      m_fileName(std::move(fileName)),
      m_hooks(hooks),
      m_out(hooks.out ? *hooks.out : std::cout),
      m_err(hooks.err ? *hooks.err : std::cerr) {
    // The observer holds this session's address, so it must be removed before the session goes;
    // the destructor does that.
    if (hasActiveServices()) {
        services().analytics().setObserver([this](const AnalyticsEvent& e) { m_analytics.insert(e.name); });
        m_watchingAnalytics = true;
    }
}

ScriptSession::~ScriptSession() {
    // The services are looked up again because they may have ended during the run, and an observer
    // is removed only if this session installed one.
    if (m_watchingAnalytics && hasActiveServices()) services().analytics().setObserver({});
}

ScriptResult ScriptSession::run(std::string_view text) {
    int number = 0;
    std::size_t at = 0;
    // The bound is inclusive so that the empty piece after a final newline is still a line. For
    // "a\n" the first pass ends at 1 and sets at to 2; the second finds no newline, ends at 2,
    // which is the text's size, and breaks.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view raw = text.substr(at, end - at);
        at = end + 1;
        ++number;
        // A comment is free text: a quote in it must not be read as the start of a word.
        if (!isCommentOrBlank(raw)) {
            std::string why;
            const auto line = parseLine(number, raw, why);
            if (!line) {
                // There is no parsed line to report on, so a bare one carries the number that
                // error() prints.
                Line bare;
                bare.number = number;
                return error(bare, why);
            }
            if (const ScriptResult r = execute(*line); r != ScriptResult::Passed) return r;
        }
        if (end == text.size()) break;
    }
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::execute(const Line& line) {
    using Command = ScriptResult (ScriptSession::*)(const Line&);
    static const std::pair<std::string_view, Command> kCommands[] = {
        {"scene", &ScriptSession::scene},       {"frames", &ScriptSession::frames},
        {"press", &ScriptSession::pointer},     {"click", &ScriptSession::pointer},
        {"hover", &ScriptSession::pointer},     {"press-at", &ScriptSession::pointerAt},
        {"click-at", &ScriptSession::pointerAt}, {"hover-at", &ScriptSession::pointerAt},
        {"release", &ScriptSession::release},   {"drag", &ScriptSession::drag},
        {"mouse", &ScriptSession::mouse},       {"look", &ScriptSession::look},
        {"device", &ScriptSession::device},     {"pad", &ScriptSession::pad},
        {"stick", &ScriptSession::stick},
        {"key", &ScriptSession::key},           {"slot", &ScriptSession::slot},
        {"clock", &ScriptSession::clock},       {"net", &ScriptSession::net},
        {"ad", &ScriptSession::ad},             {"screenshot", &ScriptSession::screenshot},
        {"pref", &ScriptSession::pref},         {"expect", &ScriptSession::expect},
        {"dump", &ScriptSession::dump},
    };
    const std::string& command = line.word(0);
    // Handled ahead of the table because the second word chooses between two methods. The size is
    // tested first, since word() does no bounds check; a lone "wait" goes on to wait(), which
    // reports its usage.
    if (command == "wait") return line.size() > 1 && line.word(1) == "until" ? waitUntil(line) : wait(line);
    for (const auto& [name, run] : kCommands) {
        if (command == name) return (this->*run)(line);
    }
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
    for (int i = 0; i < frames; ++i) {
        // The hook replaces the world's step rather than adding to it, so it has to advance the
        // world itself; wait() watches game time for its end.
        if (m_hooks.frame) {
            m_hooks.frame();
        } else {
            m_world.step();
        }
    }
}

// On failure this reports the error, sets result and returns nullptr. On success result is left as
// it was.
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

std::size_t ScriptSession::buttonWord(const Line& line, std::size_t from, PointerButton& button) const {
    std::size_t last = line.size();
    button = PointerButton::Primary;
    // At least one word must remain for the path. With from = 1, "click Menu secondary" has 3
    // words and leaves 2, while in "click secondary" the second word is the path itself. Quoting
    // the last word also keeps it in the path.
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

// For "wait until active Panel timeout 5", last is 6, word 4 is the keyword and word 5 the value,
// so seconds becomes 5 and 4 is returned. Without the keyword, or with it quoted, last comes back
// unchanged and the default holds. A bad number returns 0 with result set, so result must be
// checked before the count is used.
std::size_t ScriptSession::timeoutWords(const Line& line, std::size_t last, double& seconds, ScriptResult& result) {
    seconds = kDefaultTimeout;
    if (last < 2 || line.tokens[last - 2].quoted || line.word(last - 2) != "timeout") return last;
    const auto value = parseDouble(line.word(last - 1));
    if (!value || *value < 0.0 || *value >= kMaxWaitSeconds) {
        result = usage(line, "timeout SECONDS (0 or more, below 2147483648)");
        return 0;
    }
    seconds = *value;
    return last - 2;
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
    if (!seconds || *seconds < 0.0 || *seconds >= kMaxWaitSeconds) {
        return usage(line, "wait SECONDS (0 or more, below 2147483648)");
    }
    const double until = m_world.time().time + *seconds;
    // The small tolerance absorbs rounding in the summed frame times: a clock 1e-10 short of the
    // target ends the wait instead of costing another frame. A wait of 0 steps no frame.
    for (long frame = 0; m_world.time().time + 1e-9 < until; ++frame) {
        // Tested before each step, because a frame can itself stop game time, and the loop would
        // then run on to the frame limit.
        if (m_world.time().timeScale <= 0.0f) return error(line, "game time is stopped (time scale 0); use frames");
        if (frame >= kMaxWaitFrames) return error(line, "game time hardly moves; use frames");
        step(1);
    }
    return ScriptResult::Passed;
}

// wait until active|hidden PATH [timeout S] / wait until pref KEY OP VALUE [timeout S]. The
// timeout counts frames of the fixed step, so it runs out even while game time stands still.
ScriptResult ScriptSession::waitUntil(const Line& line) {
    constexpr const char* kForm = "wait until active|hidden PATH [timeout SECONDS] | wait until pref KEY OP VALUE [timeout SECONDS]";
    if (line.size() < 4) return usage(line, kForm);
    ScriptResult result = ScriptResult::Passed;
    double seconds = 0.0;
    const std::size_t last = timeoutWords(line, line.size(), seconds, result);
    if (result != ScriptResult::Passed) return result;
    const std::string& what = line.word(2);
    // One look at the condition: true or false for whether it holds now, nullopt for a script
    // error already stored in result. It also fills in both sides of the failure report.
    std::function<std::optional<bool>(std::string&, std::string&)> holds;
    if (what == "active" || what == "hidden") {
        // The object may not exist yet (a scene still loading): the path is looked up each frame.
        const auto path = line.span(3, last);
        if (!path) return usage(line, kForm);
        const bool wantActive = what == "active";
        holds = [this, path = *path, wantActive, what](std::string& expected, std::string& actual) -> std::optional<bool> {
            const SceneObject* target = resolvePath(m_world, path);
            expected = what;
            actual = !target ? "no object at " + quote(path) : target->activeInHierarchy() ? "active" : "hidden";
            // A missing object satisfies neither word: "hidden" needs an object that exists and is
            // inactive.
            return target && target->activeInHierarchy() == wantActive;
        };
    } else if (what == "pref") {
        // The three words before KEY plus KEY, OP and VALUE make six, counted after the timeout
        // words are taken off.
        if (last < 6) return usage(line, kForm);
        // The closure is called only within this method, so it can refer to line and result
        // directly.
        holds = [this, &line, last, &result](std::string& expected, std::string& actual) {
            return prefHolds(line, 3, last, expected, actual, result);
        };
    } else {
        return usage(line, kForm);
    }
    // Rounded up, so a timeout that ends partway through a frame still gets that whole frame.
    const long frames = static_cast<long>(std::ceil(seconds / World::kHeadlessFrameTime));
    std::string expected, actual;
    // The look comes before the step, so a condition that already holds passes without a frame,
    // and the last step is followed by one more look. A limit of 3 frames means up to 4 looks and
    // 3 steps; a timeout of 0 means a single look.
    for (long frame = 0;; ++frame) {
        const auto now = holds(expected, actual);
        if (!now) return result;
        if (*now) return ScriptResult::Passed;
        if (frame >= frames) break;
        step(1);
    }
    std::ostringstream waited;
    waited << actual << " after a timeout of " << seconds << " s";
    return failure(line, expected, waited.str());
}

} // namespace dw::script
