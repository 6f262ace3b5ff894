#include "platform/json/json_writer.h"

#include "platform/json/utf8.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace dw::json {

namespace {

// Shortest round-trip digits, with ".0" added to integral values so they still read as numbers
// with a fraction part.
template <class F>
void appendReal(std::string& out, F value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t plainStart = 0;
    std::size_t i = 0;
    auto flushPlain = [&] { out.append(text.data() + plainStart, i - plainStart); };
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte != '"' && byte != '\\' && byte < 0x80) {
            ++i;
            continue;
        }
        if (byte >= 0x80) {
            const std::size_t length = utf8SequenceLength(text.substr(i));
            if (length > 0) {
                i += length;
                continue;
            }
            flushPlain();
            out += kReplacementCharacter;
            plainStart = ++i;
            continue;
        }
        flushPlain();
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
        plainStart = ++i;
    }
    flushPlain();
}

} // namespace

JsonWriter::JsonWriter(Layout layout) : m_layout(layout) {
    m_text.reserve(256);
    m_counts.reserve(8);
}

void JsonWriter::newline(std::size_t depth) {
    m_text += '\n';
    m_text.append(depth * 4, ' ');
}

void JsonWriter::beforeValue() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_counts.empty()) {
        return;
    }
    if (m_counts.back()++ > 0) {
        m_text += ',';
    }
    if (m_layout == Layout::Indented) {
        newline(m_counts.size());
    }
}

void JsonWriter::close(char bracket) {
    assert(!m_counts.empty() && "JsonWriter: closing a container that was never opened");
    const bool hadValues = m_counts.back() > 0;
    m_counts.pop_back();
    if (hadValues && m_layout == Layout::Indented) {
        newline(m_counts.size());
    }
    m_text += bracket;
}

void JsonWriter::beginObject() {
    beforeValue();
    m_text += '{';
    m_counts.push_back(0);
}

void JsonWriter::endObject() { close('}'); }

void JsonWriter::key(std::string_view name) {
    beforeValue();
    m_text += '"';
    appendEscaped(m_text, name);
    m_text += m_layout == Layout::Indented ? "\": " : "\":";
    m_afterKey = true;
}

void JsonWriter::beginArray() {
    beforeValue();
    m_text += '[';
    m_counts.push_back(0);
}

void JsonWriter::endArray() { close(']'); }

void JsonWriter::writeNull() {
    beforeValue();
    m_text += "null";
}

void JsonWriter::writeBool(bool value) {
    beforeValue();
    m_text += value ? "true" : "false";
}

void JsonWriter::writeInt(std::int64_t value) {
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::writeUnsigned(std::uint64_t value) {
    beforeValue();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    m_text.append(buffer, result.ptr);
}

void JsonWriter::writeFloat(float value) {
    if (!std::isfinite(value)) {
        writeNull();
        return;
    }
    beforeValue();
    appendReal(m_text, value);
}

void JsonWriter::writeDouble(double value) {
    if (!std::isfinite(value)) {
        writeNull();
        return;
    }
    beforeValue();
    appendReal(m_text, value);
}

void JsonWriter::writeString(std::string_view value) {
    beforeValue();
    m_text += '"';
    appendEscaped(m_text, value);
    m_text += '"';
}

} // namespace dw::json
