/*
 * Turns the player's control changes into JSON text and back. Reading applies each usable entry
 * straight to the bindings and collects the rest as readable messages, so one bad entry does not
 * cost the others. Writing compares with the defaults and keeps only the differences.
 */
#include "frontend/saved_key_bindings.h"

#include <nlohmann/json.hpp>

#include "platform/json/document.h"

namespace frontend {

namespace {

// Shortens long values to 60 bytes plus "...". Invalid UTF-8 is replaced, since dump would
// otherwise throw on it.
std::string quoted(const nlohmann::json& value) {
    constexpr std::size_t kLongest = 60;
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
    return text;
}

} // namespace

SavedBindingsRead applySavedBindings(dw::KeyBindings& bindings, std::string_view text) {
    SavedBindingsRead read;
    // Bounded in depth, as everything read from disk: a value too deep is not a key map.
    const auto document = dw::json::parseDocument(text);
    // Text that does not parse, was cut or is not an object leaves the bindings untouched and
    // isKeyMap false.
    if (!document || !document->cut.empty() || !document->value.is_object()) return read;
    read.isKeyMap = true;
    const nlohmann::json& saved = document->value;
    for (const auto& [table, value] : saved.items()) {
        if (table != "keys" && table != "pad") {
            read.leftOut.push_back("\"" + table + "\": " + quoted(value));
            continue;
        }
        if (!value.is_object()) {
            read.leftOut.push_back("\"" + table + "\": " + quoted(value));
            continue;
        }
        const bool pad = table == "pad";
        for (const auto& [action, key] : value.items()) {
            // The string test has to come first: get<std::string>() throws on any other JSON type.
            const bool set = key.is_string() && (pad ? bindings.setPad(action, key.get<std::string>())
                                                     : bindings.setKey(action, key.get<std::string>()));
            if (!set) read.leftOut.push_back("\"" + action + "\" in \"" + table + "\": " + quoted(key));
        }
    }
    return read;
}

// An action without a default is written to both tables. If only Jump's key was changed to J,
// "keys" holds that one entry and "pad" stays an empty object.
std::string savedBindingsText(const dw::KeyBindings& bindings, const dw::KeyBindings& defaults) {
    nlohmann::json out = {{"keys", nlohmann::json::object()}, {"pad", nlohmann::json::object()}};
    for (const dw::KeyBinding& b : bindings.all()) {
        const dw::KeyBinding* base = defaults.find(b.action);
        if (!base || !dw::sameKey(base->key, b.key)) out["keys"][b.action] = b.key;
        if (!base || !dw::sameKey(base->pad, b.pad)) out["pad"][b.action] = b.pad;
    }
    return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

} // namespace frontend
