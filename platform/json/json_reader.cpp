#include "platform/json/json_reader.h"

#include "platform/json/utf8.h"

#include <cstdint>

namespace dw::json {

namespace {

// Deeper nesting than any saved record has; it only stops hostile text from exhausting the stack.
constexpr int kMaxDepth = 512;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

void ReadError::prependMember(std::string_view name) {
    std::string path(name);
    if (!m_path.empty() && m_path.front() != '[') {
        path += '.';
    }
    m_path = path + m_path;
}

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

JsonReader::JsonReader(std::string_view text) : m_text(text) { m_firstInContainer.reserve(16); }

bool JsonReader::fail(std::string message) {
    if (!m_failed) {
        m_failed = true;
        m_error.set(std::move(message));
    }
    return false;
}

bool JsonReader::failSyntax(std::string_view what) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < m_pos && i < m_text.size(); ++i) {
        if (m_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    std::string message = "parse error at line ";
    message += std::to_string(line);
    message += ", column ";
    message += std::to_string(column);
    message += ": ";
    message += what;
    return fail(std::move(message));
}

bool JsonReader::failExpected(std::string_view expected) {
    const Kind found = peek();
    if (found == Kind::Invalid) {
        return failSyntax(m_pos >= m_text.size() ? "unexpected end of input"
                                                 : "unexpected character where a value should start");
    }
    std::string message = "expected ";
    message += expected;
    message += ", got ";
    message += describe(found);
    return fail(std::move(message));
}

void JsonReader::skipWhitespace() {
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            return;
        }
        ++m_pos;
    }
}

bool JsonReader::consume(char c, std::string_view what) {
    skipWhitespace();
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return failSyntax(m_pos >= m_text.size() ? "unexpected end of input" : what);
}

JsonReader::Kind JsonReader::peek() {
    if (m_failed) {
        return Kind::Invalid;
    }
    skipWhitespace();
    if (m_pos >= m_text.size()) {
        return Kind::Invalid;
    }
    switch (m_text[m_pos]) {
    case '{': return Kind::Object;
    case '[': return Kind::Array;
    case '"': return Kind::String;
    case 't':
    case 'f': return Kind::Boolean;
    case 'n': return Kind::Null;
    default: break;
    }
    const char c = m_text[m_pos];
    if (c != '-' && !isDigit(c)) {
        return Kind::Invalid;
    }
    for (std::size_t i = m_pos + 1; i < m_text.size(); ++i) {
        const char d = m_text[i];
        if (d == '.' || d == 'e' || d == 'E') {
            return Kind::Fraction;
        }
        if (!isDigit(d)) {
            break;
        }
    }
    return Kind::Integer;
}

bool JsonReader::beginObject() {
    if (!consume('{', "expected '{'")) {
        return false;
    }
    m_firstInContainer.push_back(true);
    return true;
}

bool JsonReader::nextMember(std::string_view& name, std::string& scratch) {
    if (m_failed) {
        return false;
    }
    skipWhitespace();
    const bool first = m_firstInContainer.back();
    if (m_pos < m_text.size() && m_text[m_pos] == '}') {
        ++m_pos;
        m_firstInContainer.pop_back();
        return false;
    }
    if (!first && !consume(',', "expected ',' or '}' after a member")) {
        return false;
    }
    m_firstInContainer.back() = false;
    skipWhitespace();
    if (m_pos >= m_text.size() || m_text[m_pos] != '"') {
        return failSyntax(m_pos >= m_text.size() ? "unexpected end of input"
                                                 : "expected a member name in double quotes");
    }
    // Names without escapes are used where they stand in the text.
    const std::size_t begin = m_pos + 1;
    std::size_t close = begin;
    while (close < m_text.size()) {
        const auto byte = static_cast<unsigned char>(m_text[close]);
        if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) {
            break;
        }
        ++close;
    }
    if (close < m_text.size() && m_text[close] == '"') {
        name = m_text.substr(begin, close - begin);
        m_pos = close + 1;
        return consume(':', "expected ':' after a member name");
    }
    scratch.clear();
    if (!readStringInto(scratch)) {
        return false;
    }
    name = scratch;
    return consume(':', "expected ':' after a member name");
}

bool JsonReader::beginArray() {
    if (!consume('[', "expected '['")) {
        return false;
    }
    m_firstInContainer.push_back(true);
    return true;
}

bool JsonReader::nextElement() {
    if (m_failed) {
        return false;
    }
    skipWhitespace();
    const bool first = m_firstInContainer.back();
    if (m_pos < m_text.size() && m_text[m_pos] == ']') {
        ++m_pos;
        m_firstInContainer.pop_back();
        return false;
    }
    if (!first && !consume(',', "expected ',' or ']' after an element")) {
        return false;
    }
    m_firstInContainer.back() = false;
    return true;
}

bool JsonReader::consumeLiteral(std::string_view literal) {
    skipWhitespace();
    if (m_text.substr(m_pos, literal.size()) != literal) {
        return failSyntax("invalid literal");
    }
    m_pos += literal.size();
    return true;
}

bool JsonReader::readNull() { return consumeLiteral("null"); }

bool JsonReader::readBool(bool& value) {
    skipWhitespace();
    if (m_pos < m_text.size() && m_text[m_pos] == 't') {
        value = true;
        return consumeLiteral("true");
    }
    value = false;
    return consumeLiteral("false");
}

bool JsonReader::readString(std::string& value) {
    skipWhitespace();
    value.clear();
    return readStringInto(value);
}

bool JsonReader::readStringInto(std::string& out) {
    if (m_pos >= m_text.size() || m_text[m_pos] != '"') {
        return failSyntax("expected a string");
    }
    ++m_pos;
    std::size_t plainStart = m_pos;
    while (true) {
        if (m_pos >= m_text.size()) {
            return failSyntax("unterminated string");
        }
        const auto byte = static_cast<unsigned char>(m_text[m_pos]);
        if (byte == '"') {
            out.append(m_text.data() + plainStart, m_pos - plainStart);
            ++m_pos;
            return true;
        }
        if (byte < 0x20) {
            return failSyntax("control character in a string; it must be escaped");
        }
        if (byte >= 0x80) {
            const std::size_t length = utf8SequenceLength(m_text.substr(m_pos));
            if (length == 0) {
                return failSyntax("invalid UTF-8 in a string");
            }
            m_pos += length;
            continue;
        }
        if (byte != '\\') {
            ++m_pos;
            continue;
        }
        out.append(m_text.data() + plainStart, m_pos - plainStart);
        if (m_pos + 1 >= m_text.size()) {
            return failSyntax("unterminated string");
        }
        const char escape = m_text[m_pos + 1];
        m_pos += 2;
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            auto readHex4 = [&](std::uint32_t& unit) {
                if (m_pos + 4 > m_text.size()) {
                    return false;
                }
                unit = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = hexValue(m_text[m_pos + static_cast<std::size_t>(i)]);
                    if (digit < 0) {
                        return false;
                    }
                    unit = unit * 16 + static_cast<std::uint32_t>(digit);
                }
                m_pos += 4;
                return true;
            };
            std::uint32_t unit = 0;
            if (!readHex4(unit)) {
                return failSyntax("\\u must be followed by four hex digits");
            }
            if (unit >= 0xdc00 && unit <= 0xdfff) {
                return failSyntax("unpaired low surrogate in \\u escape");
            }
            if (unit >= 0xd800 && unit <= 0xdbff) {
                std::uint32_t low = 0;
                if (m_text.substr(m_pos, 2) != "\\u" || (m_pos += 2, !readHex4(low)) ||
                    low < 0xdc00 || low > 0xdfff) {
                    return failSyntax("unpaired high surrogate in \\u escape");
                }
                unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
            }
            appendUtf8(out, unit);
            break;
        }
        default: return failSyntax("invalid escape in a string");
        }
        plainStart = m_pos;
    }
}

bool JsonReader::scanNumber(std::size_t& end) const {
    std::size_t i = m_pos;
    const auto digitAt = [&](std::size_t at) { return at < m_text.size() && isDigit(m_text[at]); };
    if (i < m_text.size() && m_text[i] == '-') {
        ++i;
    }
    if (!digitAt(i)) {
        return false;
    }
    if (m_text[i] == '0') {
        ++i;
    } else {
        while (digitAt(i)) ++i;
    }
    if (i < m_text.size() && m_text[i] == '.') {
        ++i;
        if (!digitAt(i)) return false;
        while (digitAt(i)) ++i;
    }
    if (i < m_text.size() && (m_text[i] == 'e' || m_text[i] == 'E')) {
        ++i;
        if (i < m_text.size() && (m_text[i] == '+' || m_text[i] == '-')) ++i;
        if (!digitAt(i)) return false;
        while (digitAt(i)) ++i;
    }
    // "01" and "1x" are not numbers followed by something else, they are bad numbers.
    if (i < m_text.size() &&
        (isDigit(m_text[i]) || m_text[i] == '.' || isLetter(m_text[i]))) {
        return false;
    }
    end = i;
    return true;
}

bool JsonReader::readNumberText(std::string_view& text) {
    skipWhitespace();
    std::size_t end = 0;
    if (!scanNumber(end)) {
        return failSyntax("invalid number");
    }
    text = m_text.substr(m_pos, end - m_pos);
    m_pos = end;
    return true;
}

bool JsonReader::skipValue() { return skipValue(0); }

bool JsonReader::skipValue(int depth) {
    if (depth > kMaxDepth) {
        return failSyntax("nesting too deep");
    }
    switch (peek()) {
    case Kind::Object: {
        if (!beginObject()) return false;
        std::string scratch;
        std::string_view name;
        while (nextMember(name, scratch)) {
            if (!skipValue(depth + 1)) return false;
        }
        return !m_failed;
    }
    case Kind::Array:
        if (!beginArray()) return false;
        while (nextElement()) {
            if (!skipValue(depth + 1)) return false;
        }
        return !m_failed;
    case Kind::String: {
        std::string ignored;
        return readStringInto(ignored);
    }
    case Kind::Integer:
    case Kind::Fraction: {
        std::string_view ignored;
        return readNumberText(ignored);
    }
    case Kind::Boolean: {
        bool ignored = false;
        return readBool(ignored);
    }
    case Kind::Null: return readNull();
    case Kind::Invalid: break;
    }
    return failExpected("a value");
}

bool JsonReader::finish() {
    if (m_failed) {
        return false;
    }
    skipWhitespace();
    if (m_pos != m_text.size()) {
        return failSyntax("unexpected text after the value");
    }
    return true;
}

} // namespace dw::json
