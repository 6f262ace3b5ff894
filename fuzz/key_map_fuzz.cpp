// KeyMap.json as a player may leave it: never a crash, and the speeds stay usable numbers.
#include <cmath>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "desktop/key_map.h"
#include "fuzz_support.h"
#include "platform/json/document.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read as the game's resources read a data asset.
    const auto document = dw::json::parseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document) return 0;
    const desktop::KeyMap map = desktop::readKeyMap(document->value, {0.6f, 12.0f, {{"a", "Space"}}, {}});
    if (!std::isfinite(map.lookSpeed) || map.lookSpeed <= 0.0f || !std::isfinite(map.stickLookSpeed) ||
        map.stickLookSpeed <= 0.0f) {
        fuzz::broken("the key map let through a look speed that is not a positive number");
    }
    return 0;
}
