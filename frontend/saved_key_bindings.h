#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/key_bindings.h"

namespace frontend {

// The player's changes to the controls in the form keymap.json keeps them:
// {"keys": {"Jump": "J"}, "pad": {"Jump": "b"}}, only what differs from the defaults.
struct SavedBindingsRead {
    bool isKeyMap = false;             // the text is an object of that form at all
    std::vector<std::string> leftOut;  // what could not be used, each with the file's own text
};

// Applies the changes in text to bindings; whatever cannot be used is left out and named.
SavedBindingsRead applySavedBindings(dw::KeyBindings& bindings, std::string_view text);

// The text of the player's changes: what differs from the defaults.
std::string savedBindingsText(const dw::KeyBindings& bindings, const dw::KeyBindings& defaults);

} // namespace frontend
