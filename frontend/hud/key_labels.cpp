/*
 * Turns a game key into what the HUD draws for it. keyLabel and keyCapSprite both ask padButtonFor
 * first, and an empty answer leads them to the keyboard name and the plain key cap. withKeys runs
 * keyLabel over each braced key in a sentence.
 */
#include "frontend/hud/key_labels.h"

#include "frontend/key_names.h"
#include "platform/ui/input_state.h"
#include "platform/ui/key_bindings.h"

namespace frontend::hud {
namespace {

// The pad button in use for a game key, or empty when the pad is not what the player holds.
std::string padButtonFor(dw::World& world, std::string_view gameKey) {
    const dw::InputState& input = dw::InputState::of(world);
    if (input.device() != dw::InputDevice::Gamepad) return {};
    for (const dw::KeyBinding& b : input.bindings().all()) {
        if (dw::sameKey(b.gameKey, gameKey) && !b.pad.empty()) return b.pad;
    }
    return {};
}

} // namespace

std::string keyLabel(dw::World& world, std::string_view gameKey) {
    if (const std::string button = padButtonFor(world, gameKey); !button.empty()) return padLabel(button);
    const dw::KeyBinding* bound = dw::InputState::of(world).bindings().forGameKey(gameKey);
    // With no binding, or one whose key is empty, the game key itself is what gets labelled.
    return keyboardLabel(bound && !bound->key.empty() ? std::string_view(bound->key) : gameKey);
}

std::string keyCapSprite(dw::World& world, std::string_view gameKey) {
    const std::string button = padButtonFor(world, gameKey);
    for (const char* face : {"a", "b", "x", "y"}) {
        if (dw::sameKey(button, face)) return std::string("Hud/Pad") + static_cast<char>(face[0] - 'a' + 'A');
    }
    return "Hud/KeyCap";
}

std::string withKeys(dw::World& world, std::string_view words) {
    std::string out;
    for (std::size_t at = 0; at < words.size();) {
        const std::size_t open = words.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : words.find('}', open);
        // A brace that is never closed is copied as it stands, with the rest of the words. In
        // "Press {Space} to jump" open is 6 and close is 12, so the key is the 5 characters from 7
        // and the search resumes at 13.
        if (close == std::string_view::npos) {
            out.append(words.substr(at));
            break;
        }
        out.append(words.substr(at, open - at));
        out.append(keyLabel(world, words.substr(open + 1, close - open - 1)));
        at = close + 1;
    }
    return out;
}

} // namespace frontend::hud
