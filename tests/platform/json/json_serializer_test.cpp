/*
 * Pins down the text the JSON writer produces and what the reader accepts, using records that
 * cover strings, numbers, flags, enums, nested records and lists. Whole records go through toJson
 * and fromJson, while the float cases drive JsonWriter and JsonReader directly through writeValue
 * and readValue. fromJson returns a result whose ok() is checked before the value or the error
 * message is used. Many expectations are literal strings, so a change in member order, number form
 * or error wording shows up here.
 */
#include "platform/json/json_serializer.h"
#include "platform/json/object_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The gap between 1 and 17 shows that the enumerator's value is written, not its position:
// Kit_Ammo goes out as 17.
enum class Kind : std::int32_t { None = 0, Weapon = 1, Kit_Ammo = 17 };

struct Tag {
    std::string label;
    std::int32_t level = 0;
    friend bool operator==(const Tag&, const Tag&) = default;
};
// The order of this list is the order of the members in the text, and the identifiers become the
// member names, so renaming a field changes the format.
DW_RECORD(Tag, label, level)

struct Sample {
    std::string name;
    // The default is not zero, so a text without this member shows whether the default was kept or
    // overwritten.
    std::int32_t count = 1;
    float weight = 0.0f;
    bool active = false;
    Kind kind = Kind::None;
    dw::ObjectReference icon;
    Tag main;
    std::vector<Tag> tags;
    std::vector<std::int32_t> numbers;
    std::vector<std::string> words;
    // Compares every member exactly. A NaN weight makes a record unequal even to itself, so the
    // non-finite case checks that member with isnan instead.
    friend bool operator==(const Sample&, const Sample&) = default;
};
DW_RECORD(Sample, name, count, weight, active, kind, icon, main, tags, numbers, words)

template <class T>
struct Box {
    std::vector<T> Items;
    // The list covers only Box's own member; writing a Box<Tag> also relies on the list declared
    // for Tag.
    DW_RECORD_FRIEND(Box, Items)
};

Sample filledSample() {
    Sample sample;
    // The quotes and the newline have to be escaped in the text and restored on reading.
    sample.name = "Wood \"dry\"\n";
    sample.count = -7;
    // 0.1 has no exact binary form, so equality after a round trip holds only if enough digits are
    // written.
    sample.weight = 0.1f;
    sample.active = true;
    sample.kind = Kind::Kit_Ammo;
    sample.icon.resourcePath = "Icons/Wood";
    sample.main = {"Health", 40};
    sample.tags = {{"Armor", 2}, {"Slots", 24}};
    // 2147483647 is the largest 32-bit signed value, so this checks the upper edge of the accepted
    // range.
    sample.numbers = {36, 0, -1, 2147483647};
    // An empty string must stay an element of its own, and the last word holds two-byte UTF-8
    // sequences that must come back unchanged.
    sample.words = {"a", "", "\xc3\xa9t\xc3\xa9"};
    return sample;
}

TEST(JsonSerializer, CompactOutputHasFieldOrderAndNoWhitespace) {
    Sample sample = filledSample();
    // Plain strings replace the ones that need escaping, which keeps the expected text readable.
    sample.name = "Wood";
    sample.words = {"x"};
    // The icon has a resource path here, yet only an instanceID of 0 is written for it. The enum
    // appears as its number, 17.
    EXPECT_EQ(dw::json::toJson(sample),
              R"({"name":"Wood","count":-7,"weight":0.1,"active":true,"kind":17,)"
              R"("icon":{"instanceID":0},"main":{"label":"Health","level":40},)"
              R"("tags":[{"label":"Armor","level":2},{"label":"Slots","level":24}],)"
              R"("numbers":[36,0,-1,2147483647],"words":["x"]})");
}

TEST(JsonSerializer, IndentedOutputUsesFourSpaces) {
    EXPECT_EQ(dw::json::toJson(Tag{"Mana", 3}, dw::json::Layout::Indented),
              "{\n    \"label\": \"Mana\",\n    \"level\": 3\n}");
}

TEST(JsonSerializer, RoundTripKeepsEveryFieldButTheObjectReference) {
    const Sample sample = filledSample();
    for (const auto layout : {dw::json::Layout::Compact, dw::json::Layout::Indented}) {
        const auto back = dw::json::fromJson<Sample>(dw::json::toJson(sample, layout));
        ASSERT_TRUE(back.ok()) << back.error().message;
        Sample expected = sample;
        // The path is not part of the written text, so the record read back can only hold an empty
        // reference.
        expected.icon = {};
        EXPECT_EQ(*back, expected);
    }
}

TEST(JsonSerializer, FloatsAreWrittenInTheirShortestRoundTripForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep a ".0", and digits are chosen for float rather than double: 0.1f gives
    // "0.1", not the longer expansion it has as a double. The last two rows are the largest finite
    // float and the smallest positive one.
    const Case cases[] = {
        {1.5f, "1.5"},          {0.1f, "0.1"},
        {1.0f, "1.0"},          {0.0f, "0.0"},
        {-2.0f, "-2.0"},        {35.5f, "35.5"},
        {0.7f, "0.7"},          {100.0f, "100.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},
    };
    for (const auto& c : cases) {
        dw::json::JsonWriter out;
        dw::json::writeValue(out, c.value);
        EXPECT_EQ(out.text(), c.text) << c.value;

        float back = 0.0f;
        dw::json::JsonReader in(c.text);
        ASSERT_TRUE(dw::json::readValue(in, back)) << in.error().text();
        // The comparison is exact on purpose: one digit too few in the text would give a
        // neighbouring float.
        EXPECT_EQ(back, c.value) << c.text;
    }
    // Hand-written numbers of any form read into a float.
    const Case written[] = {{3.0f, "3"}, {-5.0f, "-0.5e1"}, {0.1f, "0.1000000001"}};
    for (const auto& c : written) {
        float back = 0.0f;
        dw::json::JsonReader in(c.text);
        ASSERT_TRUE(dw::json::readValue(in, back)) << in.error().text();
        EXPECT_EQ(back, c.value) << c.text;
    }
}

TEST(JsonSerializer, NonFiniteFloatsSurviveAsNaN) {
    Sample sample;
    // JSON has no literal for infinity, so it is written as null, and null read into a float
    // becomes NaN. The sign and the difference between infinity and NaN are lost.
    sample.weight = std::numeric_limits<float>::infinity();
    const std::string text = dw::json::toJson(sample);
    EXPECT_NE(text.find(R"("weight":null)"), std::string::npos) << text;
    const auto back = dw::json::fromJson<Sample>(text);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_TRUE(std::isnan(back->weight));
}

TEST(JsonSerializer, ReadingIgnoresUnknownMembersOrderAndWhitespace) {
    // The unknown member holds nested arrays and objects, which the reader has to skip whole to
    // find "main" after it. The known members come in a different order from the record's list.
    const auto back = dw::json::fromJson<Sample>(R"(
        { "numbers" : [ 1 , 2 ] ,
          "unknown": {"deep": [1, {"x": null}]},
          "main": {"level": 9, "extra": true},
          "name": "Stone" }
    )");
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back->name, "Stone");
    EXPECT_EQ(back->numbers, (std::vector<std::int32_t>{1, 2}));
    // The same rules hold one level down: the missing label stays empty and "extra" is skipped.
    EXPECT_EQ(back->main, (Tag{"", 9}));
    // Members that were not in the text keep the record's defaults.
    EXPECT_EQ(back->count, 1);
    EXPECT_FALSE(back->active);
    EXPECT_TRUE(back->tags.empty());
}

TEST(JsonSerializer, ObjectReferenceAcceptsAnythingAndStaysUnset) {
    const auto back = dw::json::fromJson<Sample>(R"({"icon":{"instanceID":12345},"name":"x"})");
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_TRUE(back->icon.empty());
    // A string where the writer would put an object is no type error for this member, unlike for
    // the others.
    EXPECT_TRUE(dw::json::fromJson<Sample>(R"({"icon":"Icons/Wood"})").ok());
}

TEST(JsonSerializer, MalformedTextIsAnErrorWithAMessage) {
    // Two cases contain a complete name before the fault, a trailing comma and text after the
    // closing brace, so a reader that stopped early would wrongly succeed. The last one holds
    // bytes that cannot occur in UTF-8.
    const char* cases[] = {
        "",
        "   ",
        "{",
        R"({"name":"Wood",})",
        R"({"name":"Wood"} trailing)",
        R"({'name':'Wood'})",
        R"({"name":"unterminated})",
        "\xff\xfe",
    };
    for (const char* text : cases) {
        const auto back = dw::json::fromJson<Sample>(text);
        ASSERT_FALSE(back.ok()) << text;
        EXPECT_NE(back.error().message.find("parse error"), std::string::npos)
            << back.error().message;
    }
}

TEST(JsonSerializer, WrongTypeNamesTheMemberAndTheMismatch) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The path before the colon joins members with dots and gives array positions from 0, so the
    // second tag's level is "tags[1].level"; a mismatch at the root has no path. The two
    // out-of-range counts lie one past either end of the 32-bit range, and 1e300 fits a double but
    // not a float.
    const Case cases[] = {
        {R"([1,2])", "expected an object, got an array"},
        {R"("text")", "expected an object, got a string"},
        {R"({"name":5})", "name: expected a string, got an integer"},
        {R"({"name":null})", "name: expected a string, got null"},
        {R"({"count":"5"})", "count: expected an integer, got a string"},
        {R"({"count":1.5})", "count: expected an integer, got a fractional number"},
        {R"({"count":true})", "count: expected an integer, got a boolean"},
        {R"({"count":2147483648})", "count: integer 2147483648 is out of range"},
        {R"({"count":-2147483649})", "count: integer -2147483649 is out of range"},
        {R"({"weight":"heavy"})", "weight: expected a number, got a string"},
        {R"({"weight":1e300})", "weight: number"},
        {R"({"active":1})", "active: expected a boolean, got an integer"},
        {R"({"kind":"Weapon"})", "kind: expected an integer, got a string"},
        {R"({"main":[]})", "main: expected an object, got an array"},
        {R"({"main":{"level":"x"}})", "main.level: expected an integer, got a string"},
        {R"({"tags":{}})", "tags: expected an array, got an object"},
        {R"({"tags":[{"level":1},{"level":2.5}]})",
         "tags[1].level: expected an integer, got a fractional number"},
        {R"({"numbers":[1,"2"]})", "numbers[1]: expected an integer, got a string"},
        {R"({"words":["a",3]})", "words[1]: expected a string, got an integer"},
    };
    for (const auto& c : cases) {
        const auto back = dw::json::fromJson<Sample>(c.text);
        ASSERT_FALSE(back.ok()) << c.text;
        // rfind with position 0 matches only at the start, so this is a prefix test. That lets a
        // row give just the beginning of a message, as "weight: number" does.
        EXPECT_EQ(back.error().message.rfind(c.message, 0), 0u)
            << c.text << " -> " << back.error().message;
    }
}

TEST(JsonSerializer, TemplateRecordsDeclareTheirFieldsInside) {
    Box<Tag> box{{{"a", 1}, {"b", 2}}};
    const std::string text = dw::json::toJson(box);
    EXPECT_EQ(text, R"({"Items":[{"label":"a","level":1},{"label":"b","level":2}]})");
    const auto back = dw::json::fromJson<Box<Tag>>(text);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(back->Items, box.Items);
}

TEST(JsonSerializer, InvalidUtf8InAStringIsReplacedNotThrown) {
    const std::string text = dw::json::toJson(Tag{"bad\xff", 1});
    const auto back = dw::json::fromJson<Tag>(text);
    ASSERT_TRUE(back.ok()) << back.error().message;
    // The byte 0xff becomes U+FFFD, which is EF BF BD in UTF-8. The label is changed, but the text
    // stays readable.
    EXPECT_EQ(back->label, "bad\xef\xbf\xbd");
}

} // namespace
