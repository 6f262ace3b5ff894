#pragma once

#include <glm/vec2.hpp>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/scripting/script_line.h"
#include "platform/scripting/script_runner.h"
#include "platform/ui/pointer_events.h"

namespace dw {
class SceneObject;
class World;
} // namespace dw

namespace dw::script {

// One run of one script: executes its lines in order against the world.
class ScriptSession {
public:
    ScriptSession(World& world, std::string fileName, const ScriptHooks& hooks);

    ScriptResult run(std::string_view text);

private:
    ScriptResult execute(const Line& line);

    // Commands.
    ScriptResult scene(const Line& line);
    ScriptResult frames(const Line& line);
    ScriptResult wait(const Line& line);
    ScriptResult pointer(const Line& line);
    ScriptResult drag(const Line& line);
    ScriptResult release(const Line& line);
    ScriptResult key(const Line& line);
    ScriptResult slot(const Line& line);
    ScriptResult pref(const Line& line);
    ScriptResult expect(const Line& line);
    ScriptResult expectPref(const Line& line);
    ScriptResult dump(const Line& line);
    ScriptResult device(const Line& line);
    ScriptResult look(const Line& line);
    ScriptResult expectPointer(const Line& line);
    void dumpPrefs();

    // A path argument spanning words [first, last), resolved to an object; reports the error.
    SceneObject* object(const Line& line, std::size_t first, std::size_t last, ScriptResult& result);
    // Where the pointer aims at an object: the centre of its rectangle on screen.
    bool aimAt(const Line& line, const SceneObject& target, glm::vec2& point, ScriptResult& result);
    // Reads an optional trailing "secondary" / "primary" word; returns the words left for the path.
    std::size_t buttonWord(const Line& line, std::size_t from, PointerButton& button) const;

    void step(int frames);
    ScriptResult error(const Line& line, std::string_view message);
    ScriptResult failure(const Line& line, std::string_view expected, std::string_view actual);
    ScriptResult usage(const Line& line, std::string_view form);

    World& m_world;
    std::string m_fileName;
    ScriptHooks m_hooks;
    std::ostream& m_out;
    std::ostream& m_err;
};

} // namespace dw::script
