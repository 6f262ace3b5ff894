#pragma once

#include "platform/json/result.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace dw::json {

// A JSON document (data assets, damaged saves being salvaged), with its nesting bounded: a
// value nested deeper than kMaxDepth (json_reader.h) is left out of it and its path kept in cut.
// Everything that walks a document afterwards (printing, copying, comparing) recurses, so only
// a bounded document is safe to hand on; a caller treats a cut value as damaged.
struct Document {
    nlohmann::json value;
    std::vector<std::string> cut; // "Items[3].itemIcon", one per value left out
};

// The error is the library's message when the text is not JSON.
Result<Document> parseDocument(std::string_view text);

} // namespace dw::json
