// KeyMap.json as a player may leave it: the asset's look speeds, and the player's own keymap.json
// over the shipped controls. Never a crash; the speeds stay usable numbers; and the player's
// changes, once saved, read back to the same controls with nothing left out.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "desktop/key_map.h"
#include "frontend/saved_key_bindings.h"
#include "fuzz_support.h"
#include "platform/json/document.h"

namespace {

dw::KeyBindings g_defaults;

// The shipped controls, read the way the game reads the asset's "actions".
dw::KeyBindings shippedControls() {
    std::ifstream in(std::string(DRIFTWOOD_ASSET_DIR) + "/KeyMap.json");
    const nlohmann::json asset = nlohmann::json::parse(in);
    std::vector<dw::KeyBinding> bindings;
    for (const nlohmann::json& entry : asset.at("actions")) {
        dw::KeyBinding b;
        b.action = entry.at("action").get<std::string>();
        b.gameKey = entry.at("gameKey").get<std::string>();
        b.key = entry.value("key", b.gameKey);
        b.pad = entry.value("pad", std::string());
        b.fixed = entry.value("fixed", false);
        bindings.push_back(std::move(b));
    }
    return dw::KeyBindings(std::move(bindings));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_defaults = shippedControls();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Read as the game's resources read a data asset.
    if (const auto document = dw::json::parseDocument(text)) {
        const desktop::LookSpeeds speeds = desktop::readLookSpeeds(document->value, {0.6f, 12.0f});
        if (!(speeds.look > 0.0f && speeds.look <= 1000.0f && speeds.stick > 0.0f && speeds.stick <= 1000.0f)) {
            fuzz::broken("the key map let through a look speed that is not a usable number");
        }
    }
    dw::KeyBindings mine = g_defaults;
    frontend::applySavedBindings(mine, text);
    const std::string saved = frontend::savedBindingsText(mine, g_defaults);
    dw::KeyBindings again = g_defaults;
    const frontend::SavedBindingsRead read = frontend::applySavedBindings(again, saved);
    if (!read.isKeyMap || !read.leftOut.empty()) fuzz::broken("saved controls do not read back whole", saved);
    for (const dw::KeyBinding& b : mine.all()) {
        const dw::KeyBinding* back = again.find(b.action);
        if (!back || back->key != b.key || back->pad != b.pad) fuzz::broken("saved controls read back different", saved);
    }
    return 0;
}
