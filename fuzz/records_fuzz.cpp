// The record serialiser and JsonHelper on any text: never a crash, and whatever reads must write
// text that reads back to the same text (a save that drifts as it is loaded and saved again
// loses something every time).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "inventory/item.h"
#include "persistence/json_helper.h"
#include "platform/json/json_serializer.h"

namespace {

template <class T>
void recordRoundTrips(std::string_view text) {
    auto read = dw::json::fromJson<T>(text);
    if (!read) return;
    const std::string once = dw::json::toJson(*read);
    auto again = dw::json::fromJson<T>(once);
    if (!again) fuzz::broken("a record the serialiser wrote does not read back", once);
    if (dw::json::toJson(*again) != once) fuzz::broken("a record changes when read and written again", once);
}

template <class T>
void arrayRoundTrips(std::string_view text) {
    auto read = JsonHelper::FromJson<T>(text);
    if (!read) return;
    const std::string once = JsonHelper::ToJson(*read);
    auto again = JsonHelper::FromJson<T>(once);
    if (!again) fuzz::broken("an array JsonHelper wrote does not read back", once);
    if (JsonHelper::ToJson(*again) != once) fuzz::broken("an array changes when read and written again", once);
    if (JsonHelper::ToJson(*read, true) .empty()) fuzz::broken("the indented form is empty");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    recordRoundTrips<Item>(text);
    recordRoundTrips<ItemAttribute>(text);
    arrayRoundTrips<Item>(text);
    arrayRoundTrips<std::int32_t>(text);
    arrayRoundTrips<float>(text);
    arrayRoundTrips<std::string>(text);
    return 0;
}
