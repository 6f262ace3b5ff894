// The island layout reader on any text: never a crash, and a layout it accepts saves to a file
// it accepts again.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "platform/json/document.h"
#include "scenes/layout/layout_reader.h"
#include "scenes/layout/layout_writer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Read as the game reads the island file.
    const auto document = dw::json::parseDocument(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document || !document->cut.empty()) return 0;
    const dw::IslandLayoutLoad load = dw::loadIslandLayout(document->value);
    if (!load.ok()) return 0;
    // Through text, as the generator writes the file.
    const std::string saved = dw::saveIslandLayout(*load.layout).dump();
    const dw::IslandLayoutLoad again = dw::loadIslandLayout(nlohmann::json::parse(saved, nullptr, false));
    if (!again.ok()) fuzz::broken("a layout the reader accepted does not read back once saved", again.error + "\n" + saved);
    return 0;
}
