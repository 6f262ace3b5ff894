#pragma once

#include <cstddef>
#include <cstdint>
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

// One piece of JSON text, as the JSON library hands it over: the reader pulls these in order.
struct Token {
    enum class Type : std::uint8_t {
        BeginObject, EndObject, BeginArray, EndArray, Key, String, Number, True, False, Null,
        End,   // the text ended after one whole value
        Error, // the text stopped being JSON here; text holds the message
    };
    Type type = Type::End;
    std::string text; // a key or string (decoded), a number as written, or the error message
};

// Values nested deeper than this are damaged data: no saved record comes near it, and a bound
// keeps every recursive walk over a parsed value (printing, copying) off the end of the stack.
inline constexpr int kMaxDepth = 512;

// The text's tokens, ending in End or, where it stops being JSON (or nests deeper than
// kMaxDepth), in Error. Strings are checked to be UTF-8.
std::vector<Token> tokenize(std::string_view text);

// Walks JSON text one value at a time, for readers that know what they expect next. Every
// call checks what it consumes; the first syntax error or mismatch stops the reader and is
// kept in error(). Nothing throws. The syntax is the JSON library's: the text is split into
// tokens by it, and this class only checks that they come in the order the caller expects.
class JsonReader {
public:
    enum class Kind { Object, Array, String, Integer, Fraction, Boolean, Null, Invalid };

    explicit JsonReader(std::string_view text);

    // The kind of the next value; Invalid when no value comes next.
    Kind peek();

    // After beginObject(): true and the next member's name while members follow; false at the
    // closing brace (consumed) or on an error. The name is kept in scratch.
    bool beginObject();
    bool nextMember(std::string_view& name, std::string& scratch);
    // After beginArray(): true while elements follow; false at ']' (consumed) or on an error.
    bool beginArray();
    bool nextElement();

    bool readNull();
    bool readBool(bool& value);
    bool readString(std::string& value);
    // The text of the next number as written, for the caller to convert; valid until the
    // next call.
    bool readNumberText(std::string_view& text);
    // Consumes the next value whatever it is.
    bool skipValue();
    // Only the end of the text may follow the top-level value.
    bool finish();

    bool failed() const { return m_failed; }
    ReadError& error() { return m_error; }
    // Records a mismatch; always returns false.
    bool fail(std::string message);
    // "expected <expected>, got <kind of the next value>"; the syntax error when none comes next.
    bool failExpected(std::string_view expected);

private:
    Token& next() { return m_tokens[m_at]; }
    // Consumes the next token when it has this type; otherwise fails and returns false.
    bool take(Token::Type type);
    // The reason no value comes next, as an error.
    bool failNoValue();

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
    std::string m_number;
    bool m_failed = false;
    ReadError m_error;
};

} // namespace dw::json
