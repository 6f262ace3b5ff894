#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace desktop {

// What the data asset "KeyMap" sets: look speeds, the game key each controller button presses,
// and renames of desktop keys.
struct KeyMap {
    float lookSpeed = 0.0f;
    float stickLookSpeed = 0.0f;
    std::map<std::string, std::string> buttons;
    std::map<std::string, std::string> renames;
};

// The asset's settings laid over defaults. Whatever in it cannot be used (the whole asset not
// being an object, a setting of the wrong kind, a name that is no text) is left out with one
// error line that quotes what the file says and names what is used instead; the file itself is
// never touched.
KeyMap readKeyMap(const nlohmann::json& asset, KeyMap defaults);

} // namespace desktop
