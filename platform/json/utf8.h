#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw::json {

inline constexpr std::string_view kReplacementCharacter = "\xef\xbf\xbd"; // U+FFFD

// Length of the well-formed UTF-8 sequence at the start of text (1 to 4), or 0 when it is not
// one: stray continuation bytes, overlong forms, surrogates and values above U+10FFFF are not.
std::size_t utf8SequenceLength(std::string_view text);

// Appends code point cp (at most U+10FFFF, not a surrogate) as UTF-8.
void appendUtf8(std::string& out, std::uint32_t cp);

} // namespace dw::json
