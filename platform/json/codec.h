/*
 * Picks, from a value's C++ type alone and at compile time, how it is written as JSON and read
 * back. writeValue and readValue are the entry points: they recurse through record fields and
 * vector elements until they reach a number, a string, a bool or a type with its own codec. A read
 * stops at the first mismatch and returns false up through the levels, where records and vectors
 * put their member name or index in front of the error's path, so the innermost part is added
 * first.
 */
#pragma once

// How each field type becomes JSON and back. Records are written member by member straight to
// text and read straight from text, with no document in between.
//
// A type with its own JSON form specialises Codec:
//     template <> struct dw::json::Codec<MyType> {
//         static void write(JsonWriter& out, const MyType& value);
//         static bool read(JsonReader& in, MyType& value);
//     };
// read() returns false after in.failExpected("what was expected") when the JSON does not fit.

#include "platform/json/json_reader.h"
#include "platform/json/json_writer.h"
#include "platform/json/record.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace dw::json {

template <class T>
struct Codec;

// Holds only when the specialisation has both functions and read returns exactly bool. The primary
// template is only declared here, so a type without a specialisation fails this test quietly
// instead of stopping the build.
template <class T>
concept HasCodec = requires(JsonWriter& out, JsonReader& in, T& value) {
    Codec<T>::write(out, static_cast<const T&>(value));
    { Codec<T>::read(in, value) } -> std::same_as<bool>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Declared ahead because the calls are mutual: writeRecord needs this for its fields, and its body
// calls writeRecord for nested records.
template <class T>
void writeValue(JsonWriter& out, const T& value);
template <class T>
bool readValue(JsonReader& in, T& value);

template <Record T>
void writeRecord(JsonWriter& out, const T& record) {
    out.beginObject();
    // The comma fold runs left to right, so members come out in the order of the field table and
    // each key directly precedes its value.
    std::apply(
        [&](const auto&... fields) {
            ((out.key(fields.name), writeValue(out, record.*(fields.member))), ...);
        },
        recordFields<T>());
    out.endObject();
}

// Reads the member into field `index` of the table; false when that fails.
template <Record T, std::size_t... I>
bool readField(JsonReader& in, T& record, std::size_t index, std::index_sequence<I...>) {
    constexpr auto fields = recordFields<T>();
    bool ok = false;
    // Turns a runtime index into a compile-time field. With index 1 of three fields, I = 0 gives
    // false, I = 1 reads and gives true, and the || fold stops there. The inner true means
    // "found", not "read well"; the outcome of the read travels in ok.
    static_cast<void>(((index == I ? (ok = readValue(in, record.*(std::get<I>(fields).member)), true) : false) || ...));
    return ok;
}

// present, when given, has one flag per field, set for each member found in the text.
template <Record T>
bool readRecord(JsonReader& in, T& record, std::span<bool> present = {}) {
    constexpr auto fields = recordFields<T>();
    constexpr std::size_t count = std::tuple_size_v<decltype(fields)>;
    // Collected into an array because a tuple cannot be searched with a runtime index.
    constexpr auto names = std::apply(
        [](const auto&... field) { return std::array<std::string_view, count>{field.name...}; }, fields);

    if (in.peek() != JsonReader::Kind::Object) {
        return in.failExpected("an object");
    }
    in.beginObject();
    // name is a view into scratch. Each nested readRecord has its own, so name still holds this
    // level's member when an error is reported below.
    std::string scratch;
    std::string_view name;
    std::size_t expected = 0; // members usually come in field order: try the next field first
    while (in.nextMember(name, scratch)) {
        std::size_t index = count;
        for (std::size_t step = 0; step < count; ++step) {
            // With three fields and expected at 2, the order tried is 2, 0, 1. expected may equal
            // count after the last field; the modulo wraps it to 0. A record with no fields never
            // enters this loop, so there is no division by zero.
            const std::size_t candidate = (expected + step) % count;
            if (names[candidate] == name) {
                index = candidate;
                break;
            }
        }
        // Members the record does not declare are skipped; missing ones keep their defaults.
        const bool ok = index < count ? readField(in, record, index, std::make_index_sequence<count>{})
                                      : in.skipValue();
        // Fields read before the failure keep their new values, so a caller must not take the
        // record as unchanged after false.
        if (!ok) {
            in.error().prependMember(name);
            return false;
        }
        if (index < count) {
            expected = index + 1;
            // Flags are only ever set, so the caller passes them in as false. A span shorter than
            // the table leaves the later fields untracked, and the default empty one tracks
            // nothing.
            if (index < present.size()) {
                present[index] = true;
            }
        }
    }
    // nextMember returns false both at the closing brace and after an error; this tells the two
    // apart.
    return !in.failed();
}

template <class Int>
bool readInteger(JsonReader& in, Int& value) {
    // The kind is judged by spelling, so 1.0 and 1e3 are refused here even for a whole value.
    if (in.peek() != JsonReader::Kind::Integer) {
        return in.failExpected("an integer");
    }
    std::string_view text;
    if (!in.readNumberText(text)) {
        return false;
    }
    Int number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // Rejects whatever Int cannot hold: 300 for an 8-bit unsigned field, or -1 for any unsigned
    // one, where from_chars accepts no minus sign. value is assigned only after this check, so a
    // failure leaves it alone.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        std::string message = "integer ";
        message += text;
        message += " is out of range";
        return in.fail(std::move(message));
    }
    value = number;
    return true;
}

// Numbers of either kind; null reads as NaN because that is how a non-finite value is written.
bool readFloat(JsonReader& in, float& value);
bool readDouble(JsonReader& in, double& value);
bool readString(JsonReader& in, std::string& value);
bool readBool(JsonReader& in, bool& value);

template <class T>
void writeValue(JsonWriter& out, const T& value) {
    // The order of the branches matters: a codec comes first so that it can override the built-in
    // form, and bool comes before the integral branches because it is an integral type too and
    // would be written as a number.
    if constexpr (HasCodec<T>) {
        Codec<T>::write(out, value);
    } else if constexpr (Record<T>) {
        writeRecord(out, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        out.writeBool(value);
    } else if constexpr (std::is_enum_v<T>) {
        writeValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        out.writeInt(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.writeUnsigned(value);
    } else if constexpr (std::is_same_v<T, float>) {
        out.writeFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out.writeDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.writeString(value);
    } else if constexpr (IsVector<T>::value) {
        out.beginArray();
        for (const auto& element : value) {
            // The cast gives writeValue the real element type, even where a vector<bool> hands out
            // a proxy object.
            writeValue(out, static_cast<const typename T::value_type&>(element));
        }
        out.endArray();
    } else {
        // The condition depends on T, so it fires only when this branch is instantiated for a type
        // that no other branch took.
        static_assert(sizeof(T) == 0, "no JSON form for this field type: declare it with "
                                      "DW_RECORD or specialise dw::json::Codec");
    }
}

template <class T>
bool readValue(JsonReader& in, T& value) {
    if constexpr (HasCodec<T>) {
        return Codec<T>::read(in, value);
    } else if constexpr (Record<T>) {
        return readRecord(in, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return readBool(in, value);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!readInteger(in, number)) {
            return false;
        }
        // Any number that fits the underlying type is accepted, whether or not an enumerator has
        // that value.
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(in, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return readFloat(in, value);
    } else if constexpr (std::is_same_v<T, double>) {
        return readDouble(in, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return readString(in, value);
    } else if constexpr (IsVector<T>::value) {
        if (in.peek() != JsonReader::Kind::Array) {
            return in.failExpected("an array");
        }
        in.beginArray();
        // Elements gather in a separate vector, so a failure halfway leaves value as it was, and a
        // success replaces its old contents rather than appending to them.
        T elements;
        for (std::size_t i = 0; in.nextElement(); ++i) {
            // vector<bool> has no real bool elements to bind to a bool&, so each one is read into
            // a local first.
            if constexpr (std::is_same_v<T, std::vector<bool>>) {
                bool element = false;
                if (!readValue(in, element)) {
                    in.error().prependIndex(i);
                    return false;
                }
                elements.push_back(element);
            } else if (!readValue(in, elements.emplace_back())) {
                in.error().prependIndex(i);
                return false;
            }
        }
        if (in.failed()) {
            return false;
        }
        value = std::move(elements);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this field type: declare it with "
                                      "DW_RECORD or specialise dw::json::Codec");
    }
}

} // namespace dw::json
