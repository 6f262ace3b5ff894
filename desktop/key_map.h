#pragma once

#include <nlohmann/json_fwd.hpp>

namespace desktop {

// The look speeds of the data asset "KeyMap" (its "actions" are the bindings, read by the game).
struct LookSpeeds {
    float look = 0.0f;   // "lookSpeed": the mouse
    float stick = 0.0f;  // "stickLookSpeed": the pad's right stick
};

// The asset's speeds laid over defaults. Whatever in it cannot be used (the whole asset not
// being an object, a speed that is not a number from above 0 to 1000, a setting it does not
// know) is left out with one error line that quotes what the file says and names what is used
// instead; the file itself is only ever read.
LookSpeeds readLookSpeeds(const nlohmann::json& asset, LookSpeeds defaults);

} // namespace desktop
