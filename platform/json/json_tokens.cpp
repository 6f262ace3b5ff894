// The tokens of JSON text, from RapidJSON's event reader.
#include "platform/json/json_reader.h"

#include "platform/json/utf8.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <cstring>

namespace dw::json {

namespace {

// Receives RapidJSON's parse events and appends one token for each it accepts to the caller's
// vector. A handler that returns false stops the parse; RapidJSON then reports only a general
// termination code, so tooDeep() and badText() keep the actual reason for tokenize().
class TokenCollector : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TokenCollector> {
public:
    explicit TokenCollector(std::vector<Token>& tokens) : m_tokens(tokens) {}

    bool Null() { return push(Token::Type::Null); }
    bool Bool(bool value) { return push(value ? Token::Type::True : Token::Type::False); }
    // Called for every number in place of the typed handlers, because tokenize() asks for numbers
    // as strings. Keeping the digits lets the conversion wait until the target type is known.
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        return push(Token::Type::Number, text, length);
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        // The check runs before push, so a malformed string leaves no token behind.
        return wellFormed(text, length) && push(Token::Type::String, text, length);
    }
    bool StartObject() { return open(Token::Type::BeginObject); }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        return wellFormed(text, length) && push(Token::Type::Key, text, length);
    }
    bool EndObject(rapidjson::SizeType) { return close(Token::Type::EndObject); }
    bool StartArray() { return open(Token::Type::BeginArray); }
    bool EndArray(rapidjson::SizeType) { return close(Token::Type::EndArray); }

    // Stays true after the parse stops: open() raises the depth before it refuses, and no close()
    // follows to lower it.
    bool tooDeep() const { return m_depth > kMaxDepth; }
    bool badText() const { return m_badText; }

private:
    // RapidJSON's own UTF-8 check takes a quarter of the reading time, and still lets a \u
    // escape of an unpaired low surrogate through as bytes that are not UTF-8; this one checks
    // the decoded text, ASCII at a glance.
    bool wellFormed(const char* text, std::size_t length) {
        const std::string_view value(text, length);
        for (std::size_t at = 0; at < value.size();) {
            if (static_cast<unsigned char>(value[at]) < 0x80) {
                ++at;
                continue;
            }
            // The view runs to the end of the string, so a sequence cut short there yields 0 and
            // is refused like any other malformed one.
            const std::size_t sequence = utf8SequenceLength(value.substr(at));
            if (sequence == 0) {
                m_badText = true;
                return false;
            }
            at += sequence;
        }
        return true;
    }

    bool push(Token::Type type, const char* text = nullptr, std::size_t length = 0) {
        Token& token = m_tokens.emplace_back();
        token.type = type;
        if (text) token.text.assign(text, length);
        return true;
    }
    // Exactly kMaxDepth nested levels are accepted. One more fails the comparison, and the short
    // circuit keeps its Begin token out of the list.
    bool open(Token::Type type) { return ++m_depth <= kMaxDepth && push(type); }
    bool close(Token::Type type) {
        --m_depth;
        return push(type);
    }

    // Owned by the caller and must outlive the collector.
    std::vector<Token>& m_tokens;
    int m_depth = 0;
    bool m_badText = false;
};

// Our own wording of RapidJSON's errors: the same messages the game has always logged.
const char* describe(rapidjson::ParseErrorCode code, bool atEnd) {
    // Cut-off text can fail with many different codes, so the position decides first. For {"a":1
    // the parser misses a comma or bracket at offset 6, which is also the size, and the message is
    // the one about the end of input.
    if (atEnd) return "unexpected end of input";
    switch (code) {
    case rapidjson::kParseErrorDocumentEmpty: return "unexpected end of input";
    case rapidjson::kParseErrorDocumentRootNotSingular: return "unexpected text after the value";
    case rapidjson::kParseErrorValueInvalid: return "unexpected character where a value should start";
    case rapidjson::kParseErrorObjectMissName: return "expected a member name in double quotes";
    case rapidjson::kParseErrorObjectMissColon: return "expected ':' after a member name";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "expected ',' or '}' after a member";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "expected ',' or ']' after an element";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return "\\u must be followed by four hex digits";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid: return "unpaired high surrogate in \\u escape";
    case rapidjson::kParseErrorStringEscapeInvalid: return "invalid escape in a string";
    case rapidjson::kParseErrorStringMissQuotationMark: return "unterminated string";
    // Encodings are checked by us, so the reader reports only unescaped control characters.
    case rapidjson::kParseErrorStringInvalidEncoding: return "control character in a string; it must be escaped";
    case rapidjson::kParseErrorNumberTooBig:
    case rapidjson::kParseErrorNumberMissFraction:
    case rapidjson::kParseErrorNumberMissExponent: return "invalid number";
    default: return rapidjson::GetParseError_En(code);
    }
}

std::string positionText(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

} // namespace

// The list ends with exactly one End or Error token, whichever path is taken. Tokens collected
// before an error stay in front of it, and the Error token's text is the finished message with its
// position.
std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    // A guess of one token per eight bytes, plus two for very short text; 800 bytes reserve room
    // for 102. A wrong guess costs only memory or a reallocation.
    tokens.reserve(text.size() / 8 + 2);
    // The reader takes a NUL byte for the end of the text; JSON has no place for one.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
        tokens.push_back({Token::Type::Error, positionText(text, offset) + "NUL byte in the text"});
        return tokens;
    }
    TokenCollector collector(tokens);
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    // Iterative parsing keeps the nesting on the reader's own heap stack instead of the call
    // stack, so depth is bounded by kMaxDepth and not by recursion. The second flag routes numbers
    // to RawNumber.
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
    const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, collector);
    // The collector's own reasons are tested before describe(), which would otherwise see just the
    // termination code and lose them.
    if (result) {
        tokens.push_back({Token::Type::End, {}});
    } else if (collector.badText()) {
        tokens.push_back({Token::Type::Error, positionText(text, result.Offset()) +
                                                  "invalid UTF-8 in a string"});
    } else if (collector.tooDeep()) {
        tokens.push_back({Token::Type::Error, positionText(text, result.Offset()) + "nesting too deep (more than " +
                                                  std::to_string(kMaxDepth) + " levels)"});
    } else {
        tokens.push_back({Token::Type::Error, positionText(text, result.Offset()) +
                                                  describe(result.Code(), result.Offset() >= text.size())});
    }
    return tokens;
}

} // namespace dw::json
