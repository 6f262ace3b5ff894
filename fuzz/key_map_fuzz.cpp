// KeyMap.json as a player may leave it: never a crash, and the speeds stay usable numbers.
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "desktop/key_map.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json document = nlohmann::json::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    const desktop::KeyMap map = desktop::readKeyMap(document, {0.6f, 12.0f, {{"a", "Space"}}, {}});
    if (!std::isfinite(map.lookSpeed) || map.lookSpeed <= 0.0f || !std::isfinite(map.stickLookSpeed) ||
        map.stickLookSpeed <= 0.0f) {
        fuzz::broken("the key map let through a look speed that is not a positive number");
    }
    return 0;
}
