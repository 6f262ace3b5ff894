/*
 * Checks that a list of records turns into JSON text under a single "Items" member and comes back
 * from it. Expected texts are written out in full, so member order, number format and spacing are
 * all part of the check. FromJson returns either the list or an error, so each test looks at ok()
 * before using the value. The error cases also fix the wording and the position a message gives.
 */
#include "persistence/json_helper.h"

#include "platform/json/object_reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The element type of the list inside Stack, so that a record nested within a record is covered
// too.
struct Attribute {
    std::string attributeName;
    std::int32_t attributeValue = 0;
    friend bool operator==(const Attribute&, const Attribute&) = default;
};
DW_RECORD(Attribute, attributeName, attributeValue)

struct Stack {
    std::string itemName;
    std::int32_t itemID = 0;
    dw::ObjectReference itemIcon;
    std::int32_t itemValue = 1;
    float itemWeight = 0.0f;
    std::vector<Attribute> itemAttributes;
    friend bool operator==(const Stack&, const Stack&) = default;
};
// Members are written in this order, and the expected texts below depend on it.
DW_RECORD(Stack, itemName, itemID, itemIcon, itemValue, itemWeight, itemAttributes)

TEST(JsonHelper, EmptyArrayIsAnEmptyItemsMemberAndBack) {
    const std::string text = JsonHelper::ToJson(std::vector<Stack>{});
    EXPECT_EQ(text, R"({"Items":[]})");
    const auto back = JsonHelper::FromJson<Stack>(text);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_TRUE(back->empty());
}

TEST(JsonHelper, ArrayKeepsElementOrderAndFieldOrder) {
    // Only Wood has an icon path, which lets the test show what is lost on the way through text.
    const std::vector<Stack> bag = {
        {"Wood", 45, {"Icons/Wood"}, 7, 1.5f, {}},
        {"Stone", 43, {}, 2, 0.1f, {{"Damage", 3}}},
    };
    const std::string text = JsonHelper::ToJson(bag);
    EXPECT_EQ(text, R"({"Items":[)"
                    R"({"itemName":"Wood","itemID":45,"itemIcon":{"instanceID":0},"itemValue":7,)"
                    R"("itemWeight":1.5,"itemAttributes":[]},)"
                    R"({"itemName":"Stone","itemID":43,"itemIcon":{"instanceID":0},"itemValue":2,)"
                    R"("itemWeight":0.1,"itemAttributes":[{"attributeName":"Damage","attributeValue":3}]})"
                    R"(]})");
    const auto back = JsonHelper::FromJson<Stack>(text);
    ASSERT_TRUE(back.ok()) << back.error().message;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].itemName, "Wood");
    EXPECT_TRUE((*back)[0].itemIcon.empty()); // references are not read back
    // The second record can be compared whole because its icon was empty from the start; the first
    // comes back without its path and would differ.
    EXPECT_EQ((*back)[1], bag[1]);
}

TEST(JsonHelper, PrettyPrintIsIndentedAndReadsBack) {
    const std::vector<Stack> bag = {{"Apple", 36, {}, 1, 0.0f, {}}};
    const std::string pretty = JsonHelper::ToJson(bag, true);
    // Searching backwards from position 0 can only match at the very start, so this is a "starts
    // with" test.
    EXPECT_EQ(pretty.rfind("{\n    \"Items\": [\n        {\n            \"itemName\": \"Apple\",", 0), 0u)
        << pretty;
    EXPECT_EQ(JsonHelper::ToJson(bag, false), JsonHelper::ToJson(bag));
    const auto back = JsonHelper::FromJson<Stack>(pretty);
    ASSERT_TRUE(back.ok()) << back.error().message;
    EXPECT_EQ(*back, bag);
}

TEST(JsonHelper, TextWithoutAnArrayGivesNoArray) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Columns count from 1. The text {"Items":[ has ten characters, so its end is reported at
    // column 11; in {"Items":[]} {} the second object begins at column 14. Member names are
    // case-sensitive, so "items" counts as missing.
    const Case cases[] = {
        {R"({})", "no \"Items\" member"},
        {R"({"items":[]})", "no \"Items\" member"},
        {R"([{"itemName":"Wood"}])", "expected an object, got an array"},
        {R"({"Items":null})", "Items: expected an array, got null"},
        {R"({"Items":{"itemName":"Wood"}})", "Items: expected an array, got an object"},
        {R"({"Items":[{"itemID":"45"}]})", "Items[0].itemID: expected an integer, got a string"},
        {R"({"Items":[)", "Items[0]: parse error at line 1, column 11: unexpected end of input"},
        {R"({"Items":[]} {})", "parse error at line 1, column 14: unexpected text after the value"},
        {"", "parse error at line 1, column 1: unexpected end of input"},
    };
    for (const auto& c : cases) {
        const auto back = JsonHelper::FromJson<Stack>(c.text);
        ASSERT_FALSE(back.ok()) << c.text;
        EXPECT_EQ(back.error().message.rfind(c.message, 0), 0u) << c.text << " -> " << back.error().message;
    }
}

TEST(JsonHelper, ElementsMissingMembersKeepTheirDefaults) {
    // The unknown member "note" is skipped without an error. Members that are absent keep the
    // struct's own defaults, so itemValue is 1 rather than 0, and {} gives a whole default Stack.
    const auto back = JsonHelper::FromJson<Stack>(R"({"Items":[{"itemID":45,"note":"x"},{}]})");
    ASSERT_TRUE(back.ok()) << back.error().message;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0].itemID, 45);
    EXPECT_EQ((*back)[0].itemValue, 1);
    EXPECT_EQ((*back)[1], Stack{});
}

} // namespace
