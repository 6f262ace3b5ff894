#pragma once

#include "platform/json/json_serializer.h"
#include "platform/json/result.h"

#include <string>
#include <string_view>
#include <vector>

// Arrays to JSON text and back. The serialiser takes only a record at the top level, so the
// array travels as the one member "Items" of a Wrapper: {"Items":[...]}. The saved inventory
// and storage box are written and read through here.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        DW_RECORD_FRIEND(Wrapper, Items)
    };

    // Compact: no whitespace at all.
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return ToJson(array, false);
    }

    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint) {
        // The Wrapper's form, written straight from the caller's array rather than a copy of it.
        dw::json::JsonWriter out(prettyPrint ? dw::json::Layout::Indented : dw::json::Layout::Compact);
        out.beginObject();
        out.key("Items");
        dw::json::writeValue(out, array);
        out.endObject();
        return out.take();
    }

    // The array, or an error when the text is not JSON, is not an object with an "Items"
    // member, or an element does not fit T. "Items":[] gives an empty array, not an error.
    template <class T>
    static dw::Result<std::vector<T>> FromJson(std::string_view json) {
        dw::json::JsonReader in(json);
        Wrapper<T> wrapper;
        bool hasItems = false;
        if (!dw::json::readRecord(in, wrapper, std::span<bool>(&hasItems, 1)) || !in.finish()) {
            return dw::Result<std::vector<T>>::failure(in.error().text());
        }
        if (!hasItems) {
            return dw::Result<std::vector<T>>::failure("no \"Items\" member");
        }
        return std::move(wrapper.Items);
    }
};
