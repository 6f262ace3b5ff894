/*
 * Runs a script from a file or from memory; the file path reads everything into a string first,
 * then takes the in-memory route, where one session serves one run.
 */
#include "platform/scripting/script_runner.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/scripting/script_session.h"

namespace dw {

int runScriptText(World& world, std::string_view text, std::string_view fileName, const ScriptHooks& hooks) {
    script::ScriptSession session(world, std::string(fileName), hooks);
    return static_cast<int>(session.run(text));
}

int runScript(World& world, const std::filesystem::path& file, const ScriptHooks& hooks) {
    std::ifstream in(file, std::ios::binary);
    // No line has been reached yet, hence the line number 0.
    if (!in) {
        (hooks.err ? *hooks.err : std::cerr) << file.string() << ":0: error: cannot read the script file\n";
        return static_cast<int>(ScriptResult::ScriptError);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runScriptText(world, text.str(), file.string(), hooks);
}

} // namespace dw
