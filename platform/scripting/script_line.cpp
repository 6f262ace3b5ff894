/*
 * Splits a script line into words, joins words back into a value, and converts between text and
 * numbers. Each token keeps its place in the line beside its unescaped text, so a value of several
 * words can be cut from the line with its spacing intact. The number readers accept the whole text
 * or nothing.
 */
#include "platform/scripting/script_line.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dw::script {

// One token gives its unescaped text. Several give the raw slice, blanks between them included,
// and are refused if one is quoted, since the slice would carry the quote marks and escapes along.
std::optional<std::string> Line::span(std::size_t first, std::size_t last) const {
    if (first >= last || last > tokens.size()) return std::nullopt;
    if (last - first == 1) return tokens[first].text;
    for (std::size_t i = first; i < last; ++i) {
        if (tokens[i].quoted) return std::nullopt;
    }
    return text.substr(tokens[first].begin, tokens[last - 1].end - tokens[first].begin);
}

// Fails only on an unclosed quote; a blank line gives a Line with no tokens. '\r' counts as blank,
// so Windows line endings leave no trace in the last word.
std::optional<Line> parseLine(int number, std::string_view text, std::string& why) {
    Line line;
    line.number = number;
    line.text = std::string(text);
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < text.size()) {
        if (blank(text[i])) {
            ++i;
            continue;
        }
        Token token;
        token.begin = i;
        if (text[i] == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                const char c = text[i];
                if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    token.text += text[i + 1];
                    i += 2;
                } else if (c == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    token.text += c;
                    ++i;
                }
            }
            if (!closed) {
                why = "a quoted text is not closed";
                return std::nullopt;
            }
        } else {
            while (i < text.size() && !blank(text[i])) token.text += text[i++];
        }
        token.end = i;
        line.tokens.push_back(std::move(token));
    }
    return line;
}

std::optional<int> parseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping before the end refuses "12a"; a value too large for int comes back as an error
    // code.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

std::optional<double> parseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseDouble(text);
    if (!value) return std::nullopt;
    const float f = static_cast<float>(*value);
    // 1e39 is finite as a double but too large for a float, so it is refused here.
    if (std::isinf(f) && !std::isinf(*value)) return std::nullopt;
    return f;
}

// Escapes just the two characters parseLine unescapes, so the result reads back as one quoted
// token with the same text.
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace dw::script
