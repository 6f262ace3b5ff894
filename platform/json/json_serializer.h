#pragma once

// The record serialiser: records (see record.h) to JSON text and back.
//
//     std::string text = dw::json::toJson(attribute);   // {"attributeName":"Health","attributeValue":3}
//     dw::Result<ItemAttribute> back = dw::json::fromJson<ItemAttribute>(text);
//
// Writing puts members in field order. Reading accepts members in any order and any
// whitespace, skips members the record does not declare (checking their syntax), leaves
// undeclared ones at the record's defaults, and fails on malformed text or a member of the
// wrong JSON type. Nothing here throws into the caller.

#include "platform/json/codec.h"
#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/json/record.h"
#include "platform/json/result.h"

#include <string>
#include <string_view>

namespace dw::json {

template <Record T>
std::string toJson(const T& record, Layout layout = Layout::Compact) {
    JsonWriter out(layout);
    writeRecord(out, record);
    return out.take();
}

// Reads into record, which keeps its values for members the text lacks.
template <Record T>
Result<T> fromJsonInto(std::string_view text, T record) {
    JsonReader in(text);
    if (!readRecord(in, record) || !in.finish()) {
        return Result<T>::failure(in.error().text());
    }
    return record;
}

// Reads a record starting from a default-constructed T.
template <Record T>
Result<T> fromJson(std::string_view text) {
    return fromJsonInto<T>(text, T{});
}

} // namespace dw::json
