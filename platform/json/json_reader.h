#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dw::json {

// The first thing that did not fit while reading, and where it was.
class ReadError {
public:
    void set(std::string message) { m_message = std::move(message); }
    void prependMember(std::string_view name);
    void prependIndex(std::size_t index);
    bool empty() const { return m_message.empty(); }

    // "Items[2].itemID: expected an integer, got a string"
    std::string text() const;

private:
    std::string m_message;
    std::string m_path;
};

// Walks JSON text one value at a time, for readers that know what they expect next. Every
// call validates what it consumes; the first syntax error or mismatch stops the reader and is
// kept in error(). Nothing throws.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Integer, Fraction, Boolean, Null, Invalid };

    explicit JsonReader(std::string_view text);

    // The kind of the next value, after skipping whitespace; Invalid when no value starts here.
    Kind peek();

    // After beginObject(): true and the next member's name (its ':' consumed) while members
    // follow; false at the closing brace (consumed) or on an error. The name points into the
    // text, or into scratch when it had escapes.
    bool beginObject();
    bool nextMember(std::string_view& name, std::string& scratch);
    // After beginArray(): true while elements follow; false at ']' (consumed) or on an error.
    bool beginArray();
    bool nextElement();

    bool readNull();
    bool readBool(bool& value);
    bool readString(std::string& value);
    // The validated text of the next number, for the caller to convert.
    bool readNumberText(std::string_view& text);
    // Consumes the next value whatever it is, checking its syntax.
    bool skipValue();
    // Only whitespace may follow the top-level value.
    bool finish();

    bool failed() const { return m_failed; }
    ReadError& error() { return m_error; }
    // Records a mismatch; always returns false.
    bool fail(std::string message);
    // "expected <expected>, got <kind of the next value>"; a syntax error when none starts here.
    bool failExpected(std::string_view expected);

private:
    bool failSyntax(std::string_view what);
    void skipWhitespace();
    bool consume(char c, std::string_view what);
    bool consumeLiteral(std::string_view literal);
    bool readStringInto(std::string& out);
    bool scanNumber(std::size_t& end) const;
    bool skipValue(int depth);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::vector<bool> m_firstInContainer;
    bool m_failed = false;
    ReadError m_error;
};

} // namespace dw::json
