#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/scripting/script_line.h"
#include "platform/scripting/script_runner.h"
#include "platform/ui/pointer_events.h"

namespace dw {
class SceneObject;
class World;
} // namespace dw

namespace dw::script {

// One run of one script: executes its lines in order against the world. The commands are
// defined by subject: time and scenes here, the pointer and keys in pointer_commands.cpp, the
// checks in expect_commands.cpp, preferences in pref_commands.cpp, the world outside the game
// (clock, network, adverts, screenshots) in world_commands.cpp.
class ScriptSession {
public:
    ScriptSession(World& world, std::string fileName, const ScriptHooks& hooks);
    ~ScriptSession();
    ScriptSession(const ScriptSession&) = delete;
    ScriptSession& operator=(const ScriptSession&) = delete;

    ScriptResult run(std::string_view text);

private:
    ScriptResult execute(const Line& line);

    // Time and scenes.
    ScriptResult scene(const Line& line);
    ScriptResult frames(const Line& line);
    ScriptResult wait(const Line& line);
    ScriptResult waitUntil(const Line& line);
    // Pointer and keys.
    ScriptResult pointer(const Line& line);
    ScriptResult pointerAt(const Line& line);
    ScriptResult drag(const Line& line);
    ScriptResult release(const Line& line);
    ScriptResult mouse(const Line& line);
    ScriptResult look(const Line& line);
    ScriptResult pad(const Line& line);
    ScriptResult stick(const Line& line);
    ScriptResult device(const Line& line);
    ScriptResult key(const Line& line);
    // The world outside the game.
    ScriptResult slot(const Line& line);
    ScriptResult clock(const Line& line);
    ScriptResult net(const Line& line);
    ScriptResult ad(const Line& line);
    ScriptResult screenshot(const Line& line);
    // Preferences.
    ScriptResult pref(const Line& line);
    ScriptResult expectPref(const Line& line);
    void dumpPrefs();
    // Whether the stored value of key compares as asked; why holds the failure's two sides, or
    // a script error (then the return is nullopt).
    std::optional<bool> prefHolds(const Line& line, std::size_t keyWord, std::size_t valueEnd, std::string& expected,
                                  std::string& actual, ScriptResult& result);
    // Checks.
    ScriptResult expect(const Line& line);
    ScriptResult expectObject(const Line& line, const std::string& what);
    ScriptResult expectNumber(const Line& line, const std::string& what);
    ScriptResult expectOutside(const Line& line, const std::string& what);
    ScriptResult expectPointer(const Line& line);
    ScriptResult expectFocus(const Line& line);
    ScriptResult dump(const Line& line);

    // A path argument spanning words [first, last), resolved to an object; reports the error.
    SceneObject* object(const Line& line, std::size_t first, std::size_t last, ScriptResult& result);
    // Where the pointer aims at an object: the centre of its rectangle on screen, laid out as
    // the next frame will draw it (a panel opened a moment ago has not been arranged yet).
    bool aimAt(const Line& line, const SceneObject& target, glm::vec2& point, ScriptResult& result);
    // Reads an optional trailing "secondary" / "primary" word; returns the words left for the path.
    std::size_t buttonWord(const Line& line, std::size_t from, PointerButton& button) const;
    // Reads an optional trailing "timeout SECONDS" before `last`; returns the words left.
    std::size_t timeoutWords(const Line& line, std::size_t last, double& seconds, ScriptResult& result);

    void step(int frames);
    ScriptResult error(const Line& line, std::string_view message);
    ScriptResult failure(const Line& line, std::string_view expected, std::string_view actual);
    ScriptResult usage(const Line& line, std::string_view form);

    World& m_world;
    std::string m_fileName;
    ScriptHooks m_hooks;
    std::ostream& m_out;
    std::ostream& m_err;
    // What the run has seen go by, for `expect log` and `expect analytics`.
    log::ScopedCapture m_log{true};
    std::multiset<std::string, std::less<>> m_analytics;
    bool m_watchingAnalytics = false;
};

} // namespace dw::script
