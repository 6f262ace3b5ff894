/*
 * Keeps the list of bindings and answers lookups by scanning it, ignoring case. Single lookups
 * return the first match as a pointer into the list, while translating a press collects each
 * match, since one key may serve several actions. Rebinding does not refuse duplicates; the
 * conflict queries report them afterwards.
 */
#include "platform/ui/key_bindings.h"

#include <algorithm>
#include <cctype>

namespace dw {

bool sameKey(std::string_view a, std::string_view b) {
    // The size check comes first because this form of std::equal reads as many characters from b
    // as a has. Two empty names compare equal, so callers must rule out "no key" themselves.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

const KeyBinding* KeyBindings::find(std::string_view action) const {
    for (const KeyBinding& b : m_bindings) {
        if (sameKey(b.action, action)) return &b;
    }
    return nullptr;
}

KeyBinding* KeyBindings::findMutable(std::string_view action) { return const_cast<KeyBinding*>(find(action)); }

const KeyBinding* KeyBindings::forGameKey(std::string_view gameKey) const {
    for (const KeyBinding& b : m_bindings) {
        if (sameKey(b.gameKey, gameKey)) return &b;
    }
    return nullptr;
}

// With an action whose game key is Space moved to J, "J" gives Space, "Space" gives nothing, and
// an unmentioned "Up" gives itself.
std::vector<std::string> KeyBindings::gameKeysForKey(std::string_view key) const {
    std::vector<std::string> pressed;
    bool movedAway = false;
    for (const KeyBinding& b : m_bindings) {
        if (sameKey(b.key, key)) pressed.push_back(b.gameKey);
        // An action with no key at all also silences its game key. If another action is bound to
        // that key, its match in pressed still counts.
        if (sameKey(b.gameKey, key) && !sameKey(b.key, key)) movedAway = true;
    }
    if (pressed.empty() && !movedAway) pressed.emplace_back(key);
    return pressed;
}

std::vector<std::string> KeyBindings::gameKeysForPad(std::string_view button) const {
    std::vector<std::string> pressed;
    for (const KeyBinding& b : m_bindings) {
        // Without the empty check, an empty name would match each action that has no pad button.
        if (!button.empty() && sameKey(b.pad, button)) pressed.push_back(b.gameKey);
    }
    return pressed;
}

bool KeyBindings::setKey(std::string_view action, std::string key) {
    KeyBinding* b = findMutable(action);
    if (!b || b->fixed || key.empty()) return false;
    b->key = std::move(key);
    return true;
}

bool KeyBindings::setPad(std::string_view action, std::string button) {
    KeyBinding* b = findMutable(action);
    if (!b || b->fixed || button.empty()) return false;
    b->pad = std::move(button);
    return true;
}

std::vector<std::string> KeyBindings::keyConflicts(std::string_view action) const {
    std::vector<std::string> others;
    const KeyBinding* mine = find(action);
    // Unbound actions share an empty key, which is not a conflict. An unknown action also gives an
    // empty list.
    if (!mine || mine->key.empty()) return others;
    for (const KeyBinding& b : m_bindings) {
        if (&b != mine && sameKey(b.key, mine->key)) others.push_back(b.action);
    }
    return others;
}

std::vector<std::string> KeyBindings::padConflicts(std::string_view action) const {
    std::vector<std::string> others;
    const KeyBinding* mine = find(action);
    if (!mine || mine->pad.empty()) return others;
    for (const KeyBinding& b : m_bindings) {
        if (&b != mine && sameKey(b.pad, mine->pad)) others.push_back(b.action);
    }
    return others;
}

} // namespace dw
