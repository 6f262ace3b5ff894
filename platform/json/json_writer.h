#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dw::json {

enum class Layout {
    Compact,  // no whitespace at all: {"a":1,"b":"x"}
    Indented, // one member or element per line, four spaces per level
};

// Appends JSON text as values are handed to it; the caller keeps the nesting balanced (an
// unbalanced one is our bug, and asserts). RapidJSON's writer lays the text out; numbers and
// strings are spelled here, so the text stays what earlier versions of the game wrote.
class JsonWriter {
public:
    explicit JsonWriter(Layout layout = Layout::Compact);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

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

    // The text so far; valid until the next write.
    std::string_view text() const;
    std::string take();

private:
    struct Layouts;
    enum class Raw { String, Number, Null };
    void raw(std::string_view text, Raw kind);

    std::string m_spelled; // the current string or number, escaped or formatted
    std::unique_ptr<Layouts> m_layouts;
};

} // namespace dw::json
