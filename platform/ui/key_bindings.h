#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The player's controls: each action of the game with the key the game listens for (its game
// key), and the keyboard key and pad button that press it. Game code reads game keys ("Space"
// jumps); the input state turns what the player presses into game keys through these bindings.
//
// A key bound to actions presses their game keys; the game key of an action bound to another key
// no longer reads as itself; any other key passes through as it is (the arrows, the hotbar
// digits). Pad buttons press the game keys of the actions they are bound to, and nothing else.
// Names are matched without regard to case.
struct KeyBinding {
    std::string action;   // "Jump"
    std::string caption;  // "Jump", as the settings list it
    std::string gameKey;  // "Space"
    std::string key;      // the keyboard key that presses it; empty for none
    std::string pad;      // the pad button ("a", "dpup", "righttrigger"...); empty for none
    bool fixed = false;   // the settings show it but cannot change it (Escape, the way back)
};

class KeyBindings {
public:
    KeyBindings() = default;
    explicit KeyBindings(std::vector<KeyBinding> bindings) : m_bindings(std::move(bindings)) {}

    const std::vector<KeyBinding>& all() const { return m_bindings; }
    const KeyBinding* find(std::string_view action) const;
    // The binding whose game key this is, or nullptr.
    const KeyBinding* forGameKey(std::string_view gameKey) const;

    // The game keys a keyboard key presses, and a pad button.
    std::vector<std::string> gameKeysForKey(std::string_view key) const;
    std::vector<std::string> gameKeysForPad(std::string_view button) const;

    // Rebinds an action; false for an unknown or fixed action, or an empty key.
    bool setKey(std::string_view action, std::string key);
    bool setPad(std::string_view action, std::string button);
    // The other actions bound to the same key or button as this one: what the settings warn of.
    std::vector<std::string> keyConflicts(std::string_view action) const;
    std::vector<std::string> padConflicts(std::string_view action) const;

private:
    KeyBinding* findMutable(std::string_view action);
    std::vector<KeyBinding> m_bindings;
};

bool sameKey(std::string_view a, std::string_view b);

} // namespace dw
