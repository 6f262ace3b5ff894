/*
 * Maps key and button names to the short labels shown to the player, using one small table for
 * keyboard and mouse and one for the pad.
 */
#include "frontend/key_names.h"

#include <utility>

#include "platform/ui/key_bindings.h"

namespace frontend {
namespace {

// Names are compared with dw::sameKey, the first match wins, and a name not in the table comes
// back unchanged: "LeftShift" gives "Shift", while "E" stays "E". That fallback is why the tables
// hold only the names that need rewriting.
template <std::size_t N>
std::string lookUp(const std::pair<std::string_view, std::string_view> (&table)[N], std::string_view name) {
    for (const auto& [from, to] : table) {
        if (dw::sameKey(from, name)) return std::string(to);
    }
    return std::string(name);
}

} // namespace

std::string keyboardLabel(std::string_view key) {
    // Left and right keys share a label, so a label cannot be turned back into a key name.
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"Mouse0", "LMB"},       {"Mouse1", "RMB"},        {"Mouse2", "MMB"},    {"Escape", "Esc"},
        {"LeftShift", "Shift"},  {"RightShift", "Shift"},  {"LeftControl", "Ctrl"}, {"RightControl", "Ctrl"},
        {"LeftAlt", "Alt"},      {"Return", "Enter"},
    };
    return lookUp(kShort, key);
}

std::string padLabel(std::string_view button) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"a", "A"},         {"b", "B"},          {"x", "X"},           {"y", "Y"},
        {"back", "Back"},   {"start", "Start"},  {"guide", "Guide"},   {"leftshoulder", "LB"},
        {"rightshoulder", "RB"}, {"lefttrigger", "LT"}, {"righttrigger", "RT"}, {"leftstick", "L3"},
        {"rightstick", "R3"}, {"dpup", "D-pad up"}, {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"},
        {"dpright", "D-pad right"},
    };
    return lookUp(kNames, button);
}

} // namespace frontend
