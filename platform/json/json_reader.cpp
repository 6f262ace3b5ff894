/*
 * Serves JSON values from a list of tokens made in full before the first read, with one cursor
 * that only moves forward. Each read checks the token under the cursor and steps past it only when
 * it fits. The first failure is recorded and freezes the reader: later reads return false and the
 * first message stays. Callers that unwind then add to the error's path from the inside out.
 */
#include "platform/json/json_reader.h"

namespace dw::json {

namespace {

const char* describe(JsonReader::Kind kind) {
    switch (kind) {
    case JsonReader::Kind::Object: return "an object";
    case JsonReader::Kind::Array: return "an array";
    case JsonReader::Kind::String: return "a string";
    case JsonReader::Kind::Integer: return "an integer";
    case JsonReader::Kind::Fraction: return "a fractional number";
    case JsonReader::Kind::Boolean: return "a boolean";
    case JsonReader::Kind::Null: return "null";
    case JsonReader::Kind::Invalid: return "nothing";
    }
    return "nothing";
}

} // namespace

// A dot separates two names but not a name and an index: "Items" before "[2].itemID" gives
// "Items[2].itemID".
void ReadError::prependMember(std::string_view name) {
    std::string path(name);
    if (!m_path.empty() && m_path.front() != '[') {
        path += '.';
    }
    m_path = path + m_path;
}

// Before "itemID" this gives "[2].itemID"; before another index, as in nested arrays, "[2][1]"
// with no dot.
void ReadError::prependIndex(std::size_t index) {
    std::string path(1, '[');
    path += std::to_string(index);
    path += ']';
    if (!m_path.empty() && m_path.front() != '[') {
        path += '.';
    }
    m_path = path + m_path;
}

std::string ReadError::text() const {
    if (m_path.empty()) {
        return m_message;
    }
    std::string text = m_path;
    text += ": ";
    text += m_message;
    return text;
}

JsonReader::JsonReader(std::string_view text) : m_tokens(tokenize(text)) {}

// Keeps only the first message, since failures reported after it are mere consequences.
bool JsonReader::fail(std::string message) {
    if (!m_failed) {
        m_failed = true;
        m_error.set(std::move(message));
    }
    return false;
}

bool JsonReader::failNoValue() {
    switch (next().type) {
    case Token::Type::Error: return fail(next().text);
    case Token::Type::End: return fail("parse error: unexpected end of input");
    default: return fail("parse error: a value was expected");
    }
}

// A syntax error takes precedence over a mismatch: with no value next, failNoValue supplies the
// message, and an earlier failure is left as it stands.
bool JsonReader::failExpected(std::string_view expected) {
    const Kind found = peek();
    if (found == Kind::Invalid) {
        return m_failed ? false : failNoValue();
    }
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += describe(found);
    return fail(std::move(message));
}

// No caller passes End or Error, so the cursor never moves beyond the closing token of the list
// and next() stays in bounds. The message on a mismatch does not name the wanted type; callers
// that want it named call peek and failExpected first.
bool JsonReader::take(Token::Type type) {
    if (m_failed) {
        return false;
    }
    if (next().type != type) {
        return failNoValue();
    }
    ++m_at;
    return true;
}

JsonReader::Kind JsonReader::peek() {
    if (m_failed) {
        return Kind::Invalid;
    }
    const Token& token = next();
    switch (token.type) {
    case Token::Type::BeginObject: return Kind::Object;
    case Token::Type::BeginArray: return Kind::Array;
    case Token::Type::String: return Kind::String;
    case Token::Type::True:
    case Token::Type::False: return Kind::Boolean;
    case Token::Type::Null: return Kind::Null;
    case Token::Type::Number:
        // Decided by spelling, not value: 12 is an Integer, while 12.0 and 12e1 are Fractions.
        return token.text.find_first_of(".eE") == std::string::npos ? Kind::Integer : Kind::Fraction;
    default: return Kind::Invalid;
    }
}

bool JsonReader::beginObject() { return take(Token::Type::BeginObject); }

bool JsonReader::nextMember(std::string_view& name, std::string& scratch) {
    if (m_failed) {
        return false;
    }
    if (next().type == Token::Type::EndObject) {
        ++m_at;
        return false;
    }
    if (next().type != Token::Type::Key) {
        return failNoValue();
    }
    // Swapping avoids a copy and leaves the caller's old text in the spent token. name is valid
    // only until scratch changes.
    scratch.swap(next().text);
    ++m_at;
    name = scratch;
    return true;
}

bool JsonReader::beginArray() { return take(Token::Type::BeginArray); }

bool JsonReader::nextElement() {
    if (m_failed) {
        return false;
    }
    if (next().type == Token::Type::EndArray) {
        ++m_at;
        return false;
    }
    // Nothing is consumed here, so the caller must read or skip the element before asking again. A
    // token that starts no value also gets true; the read that follows reports it.
    return true;
}

bool JsonReader::readNull() { return take(Token::Type::Null); }

bool JsonReader::readBool(bool& value) {
    // Set before the check: anything but a true token, a failed reader included, leaves value
    // false, and take then decides whether that was a real false.
    value = !m_failed && next().type == Token::Type::True;
    return take(value ? Token::Type::True : Token::Type::False);
}

bool JsonReader::readString(std::string& value) {
    if (m_failed || next().type != Token::Type::String) {
        // take cannot succeed here; it is called for its error report, and value keeps its old
        // contents.
        return take(Token::Type::String);
    }
    value.swap(next().text);
    ++m_at;
    return true;
}

bool JsonReader::readNumberText(std::string_view& text) {
    if (m_failed || next().type != Token::Type::Number) {
        return take(Token::Type::Number);
    }
    // The reader holds the text itself, so the view does not depend on the token just passed.
    m_number.swap(next().text);
    ++m_at;
    text = m_number;
    return true;
}

// Nesting was bounded by the tokenizer, so a count is all a skip needs.
bool JsonReader::skipValue() {
    if (peek() == Kind::Invalid) {
        return failExpected("a value");
    }
    // For {"a":[1]} the count goes 1, 2, 1, 0 and the loop ends at the closing brace; a plain
    // number ends it after one token. The check above rules out starting on a closing bracket,
    // which would take the count below zero.
    std::size_t open = 0;
    do {
        switch (next().type) {
        case Token::Type::BeginObject:
        case Token::Type::BeginArray: ++open; break;
        case Token::Type::EndObject:
        case Token::Type::EndArray: --open; break;
        case Token::Type::End:
        case Token::Type::Error: return failNoValue();
        default: break;
        }
        ++m_at;
    } while (open > 0);
    return true;
}

bool JsonReader::finish() {
    if (m_failed) {
        return false;
    }
    // The cursor stays put, so calling this again gives the same answer.
    if (next().type != Token::Type::End) {
        return next().type == Token::Type::Error ? fail(next().text) : fail("parse error: text after the value");
    }
    return true;
}

} // namespace dw::json
