/*
 * Checks a parsed JSON asset and takes two look speeds from it. Each unusable part is logged and
 * passed over on its own, so one bad speed does not cost the other.
 */
#include "desktop/key_map.h"

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace desktop {

namespace {

// Far above any useful speed, and well inside a float.
constexpr double kFastestSpeed = 1000.0;

// What the file says, short enough for one log line.
std::string quoted(const nlohmann::json& value) {
    // Counted in bytes, so a longer text is logged as its first 60 bytes and three dots.
    constexpr std::size_t kLongest = 60;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

// A missing name is no error and leaves speed as it was.
void readSpeed(const nlohmann::json& asset, const char* name, float& speed) {
    const auto found = asset.find(name);
    if (found == asset.end()) return;
    // The type is tested first because get<double>() throws on a string. The range is checked as a
    // double, before narrowing: 1000 passes, 0 and 1000.5 do not.
    if (found->is_number() && found->get<double>() > 0.0 && found->get<double>() <= kFastestSpeed) {
        speed = found->get<float>();
        return;
    }
    dw::log::error("KeyMap: \"{}\" is {}, not a speed above 0 and up to {}; it stays {}", name, quoted(*found), kFastestSpeed,
                   speed);
}

} // namespace

// The defaults arrive by value, so this copy is filled in and returned while the caller's stays
// untouched.
LookSpeeds readLookSpeeds(const nlohmann::json& asset, LookSpeeds defaults) {
    if (!asset.is_object()) {
        dw::log::error("KeyMap: the asset holds {} where an object of settings belongs; the built-in look speeds are used",
                       quoted(asset));
        return defaults;
    }
    for (const auto& [name, value] : asset.items()) {
        // "actions" is listed only so that it is not reported as unknown; it is not read here.
        static constexpr std::string_view kSettings[] = {"lookSpeed", "stickLookSpeed", "actions"};
        bool known = false;
        for (std::string_view setting : kSettings) known = known || name == setting;
        if (!known) dw::log::error("KeyMap: \"{}\" is not a setting of the key map; it is ignored", name);
    }
    readSpeed(asset, "lookSpeed", defaults.look);
    readSpeed(asset, "stickLookSpeed", defaults.stick);
    return defaults;
}

} // namespace desktop
