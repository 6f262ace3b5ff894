/*
 * Reads the inventory key names from JSON into an InputManager, through a table that pairs each
 * member name with its field.
 */
#include "inventory/input_manager.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

bool loadAsset(const nlohmann::json& in, InputManager& out, std::string& whyNot) {
    if (!in.is_object()) {
        whyNot = "expected an object of key names";
        return false;
    }
    const std::array<std::pair<const char*, std::string*>, 7> keys = {{
        {"InventoryKeyCode", &out.InventoryKeyCode},
        {"CharacterSystemKeyCode", &out.CharacterSystemKeyCode},
        {"CraftSystemKeyCode", &out.CraftSystemKeyCode},
        {"reloadWeapon", &out.reloadWeapon},
        {"throwGrenade", &out.throwGrenade},
        {"SplitItem", &out.SplitItem},
        {"StorageKeyCode", &out.StorageKeyCode},
    }};
    // Fields are written as the loop goes, so when a later name fails, the earlier ones have
    // already changed in out. Members outside the table are ignored.
    for (const auto& [name, field] : keys) {
        auto found = in.find(name);
        if (found == in.end()) {
            continue;
        }
        // Only type and emptiness are tested; any other text is accepted as a key name.
        if (!found->is_string() || found->get<std::string>().empty()) {
            whyNot = std::string(name) + ": expected a key name";
            return false;
        }
        *field = found->get<std::string>();
    }
    return true;
}
