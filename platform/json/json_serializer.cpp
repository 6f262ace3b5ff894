/*
 * Turns the next value of a JsonReader into a float, double, string or bool. Each reader peeks at
 * the kind before consuming anything, so a mismatch is reported as what was expected. Both number
 * types share one template, which takes the number's text from the reader and converts it here.
 */
#include "platform/json/json_serializer.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace dw::json {

namespace {

template <class F>
bool readReal(JsonReader& in, F& value) {
    const JsonReader::Kind kind = in.peek();
    // JsonWriter spells NaN and infinities as null, so null comes back as NaN; an infinity does
    // not survive the round trip.
    if (kind == JsonReader::Kind::Null) {
        value = std::numeric_limits<F>::quiet_NaN();
        return in.readNull();
    }
    if (kind != JsonReader::Kind::Integer && kind != JsonReader::Kind::Fraction) {
        return in.failExpected("a number");
    }
    std::string_view text;
    if (!in.readNumberText(text)) {
        return false;
    }
    // Decimal text straight to the target type, so a float is rounded once, not via double.
    F number{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // 1e39 fails for a float, whose largest value is about 3.4e38, but fits a double.
    if (result.ec == std::errc::result_out_of_range) {
        std::string message = "number ";
        message += text;
        message += sizeof(F) == sizeof(float) ? " is out of range for a float" : " is out of range";
        return in.fail(std::move(message));
    }
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return in.fail("unreadable number");
    }
    value = number;
    return true;
}

} // namespace

bool readFloat(JsonReader& in, float& value) { return readReal(in, value); }

bool readDouble(JsonReader& in, double& value) { return readReal(in, value); }

bool readString(JsonReader& in, std::string& value) {
    if (in.peek() != JsonReader::Kind::String) {
        return in.failExpected("a string");
    }
    return in.readString(value);
}

bool readBool(JsonReader& in, bool& value) {
    if (in.peek() != JsonReader::Kind::Boolean) {
        return in.failExpected("a boolean");
    }
    return in.readBool(value);
}

} // namespace dw::json
