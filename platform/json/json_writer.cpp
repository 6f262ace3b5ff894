/*
 * Builds JSON text in one memory buffer through one of two RapidJSON writers, picked once by the
 * layout. Structure, booleans and integers go straight to that writer. Names, strings and reals
 * are first spelled into the m_spelled scratch string and then passed on as raw text, so the
 * writer adds only separators and indentation. Calls must come in document order, with a value
 * after each key.
 */
#include "platform/json/json_writer.h"

#include "platform/json/utf8.h"

#include <cassert>
#include <charconv>
#include <cmath>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace dw::json {

namespace {

// Shortest round-trip digits, with ".0" added to integral values so they still read as numbers
// with a fraction part.
template <class F>
void appendReal(std::string& out, F value) {
    // Roomy enough for the shortest form of any double, which takes at most 24 characters, so the
    // error code needs no test.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += digits;
    // 3 becomes 3.0, while 0.5 and 1e+20 stay as they are. NaN would come out as nan.0, so callers
    // must filter non-finite values first.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

// Copies unescaped text in runs: the bytes from plainStart up to i are accepted but not yet
// appended. For a"b the quote flushes a, appends \" and moves plainStart to 2; the final flush
// adds b.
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
            // Only one byte is skipped, so scanning resumes at the very next one. A three-byte
            // sequence cut to e2 82 therefore gives two replacement characters.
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

// Holds both writers over the same buffer. Each writer tracks nesting by itself, so all calls must
// go through with(), which picks the same one every time.
struct JsonWriter::Layouts {
    explicit Layouts(Layout layout) : compact(out), indented(out), pretty(layout == Layout::Indented) {}

    // Calls f with the writer of this layout.
    template <class F>
    void with(F&& f) {
        if (pretty) {
            f(indented);
        } else {
            f(compact);
        }
    }

    // Must be declared before the writers: members are built in this order, and both writers are
    // bound to the buffer.
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> compact;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> indented; // four spaces per level, "name": value
    bool pretty;
};

JsonWriter::JsonWriter(Layout layout) : m_layouts(std::make_unique<Layouts>(layout)) {}

JsonWriter::~JsonWriter() = default;

std::string_view JsonWriter::text() const { return {m_layouts->out.GetString(), m_layouts->out.GetSize()}; }

// Copies the text before Clear() empties the buffer it views. The this-> is needed because the
// local variable hides the method of the same name.
std::string JsonWriter::take() {
    std::string text(this->text());
    m_layouts->out.Clear();
    return text;
}

// The text must already be valid JSON, quotes included, since RawValue copies it unchecked. The
// type lets RapidJSON assert that a member name is a string.
void JsonWriter::raw(std::string_view text, Raw kind) {
    const rapidjson::Type type = kind == Raw::String   ? rapidjson::kStringType
                                 : kind == Raw::Number ? rapidjson::kNumberType
                                                       : rapidjson::kNullType;
    m_layouts->with([&](auto& writer) { writer.RawValue(text.data(), text.size(), type); });
}

void JsonWriter::beginObject() {
    m_layouts->with([](auto& writer) { writer.StartObject(); });
}

void JsonWriter::endObject() {
    m_layouts->with([](auto& writer) {
        [[maybe_unused]] const bool balanced = writer.EndObject();
        assert(balanced && "JsonWriter: closing an object that was never opened");
    });
}

// Sent as an ordinary string value: inside an object RapidJSON tells names from values by their
// alternating position, so a missing value would shift everything after it.
void JsonWriter::key(std::string_view name) {
    m_spelled.clear();
    m_spelled += '"';
    appendEscaped(m_spelled, name);
    m_spelled += '"';
    raw(m_spelled, Raw::String);
}

void JsonWriter::beginArray() {
    m_layouts->with([](auto& writer) { writer.StartArray(); });
}

void JsonWriter::endArray() {
    m_layouts->with([](auto& writer) {
        [[maybe_unused]] const bool balanced = writer.EndArray();
        assert(balanced && "JsonWriter: closing an array that was never opened");
    });
}

void JsonWriter::writeNull() { raw("null", Raw::Null); }

void JsonWriter::writeBool(bool value) {
    m_layouts->with([&](auto& writer) { writer.Bool(value); });
}

void JsonWriter::writeInt(std::int64_t value) {
    m_layouts->with([&](auto& writer) { writer.Int64(value); });
}

void JsonWriter::writeUnsigned(std::uint64_t value) {
    m_layouts->with([&](auto& writer) { writer.Uint64(value); });
}

void JsonWriter::writeFloat(float value) {
    if (!std::isfinite(value)) {
        writeNull();
        return;
    }
    m_spelled.clear();
    // Formatted as a float on purpose: 0.1f gives 0.1, whereas widened to double it would give
    // 0.10000000149011612.
    appendReal(m_spelled, value);
    raw(m_spelled, Raw::Number);
}

void JsonWriter::writeDouble(double value) {
    if (!std::isfinite(value)) {
        writeNull();
        return;
    }
    m_spelled.clear();
    appendReal(m_spelled, value);
    raw(m_spelled, Raw::Number);
}

void JsonWriter::writeString(std::string_view value) {
    m_spelled.clear();
    m_spelled += '"';
    appendEscaped(m_spelled, value);
    m_spelled += '"';
    raw(m_spelled, Raw::String);
}

} // namespace dw::json
