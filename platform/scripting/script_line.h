#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw::script {

// One word of a script line: a run of non-blank characters, or a double-quoted string in which
// \" and \\ stand for a quote and a backslash.
struct Token {
    std::string text;
    bool quoted = false;
    std::size_t begin = 0;  // span in the line, quotes included
    std::size_t end = 0;
};

struct Line {
    int number = 0;
    std::string text;
    std::vector<Token> tokens;

    std::size_t size() const { return tokens.size(); }
    const std::string& word(std::size_t i) const { return tokens[i].text; }
    // The words from first to the end of the line (before `last` when given) as one argument: a
    // single quoted word gives its text, otherwise the line's own text of that span, inner
    // blanks kept ("Panel - Inventory(Clone)"). nullopt when the span is empty or mixes a
    // quoted word with others.
    std::optional<std::string> span(std::size_t first, std::size_t last) const;
    std::optional<std::string> rest(std::size_t first) const { return span(first, tokens.size()); }
};

// Splits a line into words. nullopt, with why, for an unterminated quote.
std::optional<Line> parseLine(int number, std::string_view text, std::string& why);

// Whole-word numbers; nullopt for anything else (trailing text included).
std::optional<int> parseInt(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// Quotes a text for messages and dumps: "a \"b\"".
std::string quote(std::string_view text);

} // namespace dw::script
