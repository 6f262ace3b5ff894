#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dw::json {

enum class Layout {
    Compact,  // no whitespace at all: {"a":1,"b":"x"}
    Indented, // one member or element per line, four spaces per level
};

// Appends JSON text as values are handed to it; the caller keeps the nesting balanced.
class JsonWriter {
public:
    explicit JsonWriter(Layout layout = Layout::Compact);

    void beginObject();
    void endObject();
    // Inside an object: the next member's name; its value follows.
    void key(std::string_view name);
    void beginArray();
    void endArray();

    void writeNull();
    void writeBool(bool value);
    void writeInt(std::int64_t value);
    void writeUnsigned(std::uint64_t value);
    // The shortest text that reads back as the same float (0.1f as 0.1, 1.0f as 1.0);
    // NaN and infinities have no JSON form and are written as null.
    void writeFloat(float value);
    void writeDouble(double value);
    // Escaped as JSON needs; bytes that are not valid UTF-8 become U+FFFD, so a name typed on
    // a device keyboard can never make the text unreadable.
    void writeString(std::string_view value);

    const std::string& text() const { return m_text; }
    std::string take() { return std::move(m_text); }

private:
    void beforeValue();
    void close(char bracket);
    void newline(std::size_t depth);

    Layout m_layout;
    std::string m_text;
    std::vector<std::uint32_t> m_counts; // values written so far in each open container
    bool m_afterKey = false;
};

} // namespace dw::json
