#include "frontend/hud/key_labels.h"

#include <utility>

namespace frontend::hud {

std::string keyLabel(dw::World&, std::string_view key) {
    static constexpr std::pair<std::string_view, std::string_view> kShort[] = {
        {"Mouse0", "LMB"},         {"Mouse1", "RMB"},           {"Mouse2", "MMB"},
        {"Escape", "Esc"},         {"LeftShift", "Shift"},      {"RightShift", "Shift"},
        {"LeftControl", "Ctrl"},   {"RightControl", "Ctrl"},    {"LeftAlt", "Alt"},
        {"Return", "Enter"},       {"Backspace", "Backspace"},
    };
    for (const auto& [name, label] : kShort) {
        if (name == key) return std::string(label);
    }
    return std::string(key);
}

} // namespace frontend::hud
