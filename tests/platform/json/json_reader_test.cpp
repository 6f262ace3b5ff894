// The reader and writer checked against an independent JSON implementation.

#include "platform/json/json_reader.h"
#include "platform/json/json_serializer.h"
#include "platform/json/json_writer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// skipValue takes a single value and finish then requires the text to be used up. Without finish,
// "1 2" and "{} x" would pass.
bool readerAccepts(std::string_view text) {
    dw::json::JsonReader in(text);
    return in.skipValue() && in.finish();
}

TEST(JsonReader, AcceptsExactlyWhatValidJsonIs) {
    const char* cases[] = {
        "0", "-0", "12", "-12.5e+3", "1E2", "0.5", "1e-7", "true", "false", "null", "\"\"",
        R"("a\"b\\c\/d\b\f\n\r\t\u00e9\ud83d\ude00")", "[]", "{}", " [ 1 , [ ] , { } ] ",
        R"({"a":{"b":[1,2,{"c":null}]},"d":"e"})", "\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\"",
        // and what it is not
        "", " ", "01", "-", "1.", ".5", "+1", "1e", "1e+", "0x10", "1x", "tru", "truex", "nul",
        "NaN", "Infinity", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{,}", "{\"a\" 1}", "{\"a\":}",
        "{a:1}", "{'a':1}", "{\"a\":1", "[1", "\"abc", "\"a\nb\"", "\"\\x\"", "\"\\u12\"",
        "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xff\"", "\"\xc0\xaf\"",
        "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "1 2", "{} x", "[]]",
    };
    for (const char* text : cases) {
        // The expected verdict comes from nlohmann, so a new case needs only its text, whether it
        // is valid or not.
        EXPECT_EQ(readerAccepts(text), nlohmann::json::accept(text)) << "text: " << text;
    }
}

TEST(JsonReader, DecodesEscapesToUtf8) {
    dw::json::JsonReader in(R"("x\u00e9\u20ac\ud83d\ude00\n\"")");
    std::string value;
    ASSERT_TRUE(in.readString(value)) << in.error().text();
    EXPECT_EQ(value, "x\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\n\"");
}

TEST(JsonReader, DeepNestingIsAnErrorNotACrash) {
    // The brackets are balanced, so depth is the only thing to object to.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    dw::json::JsonReader in(deep);
    EXPECT_FALSE(in.skipValue());
    EXPECT_NE(in.error().text().find("nesting too deep"), std::string::npos);
}

struct Inner {
    std::vector<std::int32_t> empty;
    std::vector<std::string> words;
    double ratio = 0.0;
};
DW_RECORD(Inner, empty, words, ratio)

struct Outer {
    std::string text;
    Inner inner;
    std::vector<Inner> list;
    bool flag = false;
    std::uint32_t big = 0;
};
DW_RECORD(Outer, text, inner, list, flag, big)

TEST(JsonWriter, OutputMatchesAReferenceWriterInBothLayouts) {
    Outer outer;
    // Mixes characters that JSON requires to be escaped with a two-byte UTF-8 letter, which has to
    // pass through as it is because dump() leaves non-ASCII text alone by default.
    outer.text = std::string("tab\t quote\" back\\ nl\n ctl\x01 ") + "\xc3\xa9";
    outer.inner.words = {"a", "b"};
    outer.inner.ratio = 0.25;
    // The first element has empty lists and a zero ratio; the second has a small negative one, so
    // the number format is compared too.
    outer.list = {Inner{}, Inner{{1, 2}, {}, -1e-9}};
    outer.flag = true;
    // Above 2147483647, the largest signed 32-bit value, so handling it as signed would show.
    outer.big = 4000000000u;
    for (const auto layout : {dw::json::Layout::Compact, dw::json::Layout::Indented}) {
        const std::string ours = dw::json::toJson(outer, layout);
        // ordered_json keeps members in the order they were written; plain json would sort them by
        // name and the texts would differ.
        const auto reference = nlohmann::ordered_json::parse(ours);
        // An indent of 4 spreads the text over lines, while -1 gives the compact form.
        EXPECT_EQ(ours, reference.dump(layout == dw::json::Layout::Indented ? 4 : -1));
    }
}

} // namespace
