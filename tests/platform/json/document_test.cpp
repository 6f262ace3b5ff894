#include "platform/json/document.h"
#include "platform/json/json_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonDocument, ReadsOrdinaryTextWhole) {
    const auto document = dw::json::parseDocument(R"({"Items":[{"a":1},{"b":[true,null]}],"n":"x"})");
    ASSERT_TRUE(document.ok()) << document.error().message;
    EXPECT_TRUE(document->cut.empty());
    EXPECT_EQ(document->value.dump(), R"({"Items":[{"a":1},{"b":[true,null]}],"n":"x"})");
}

TEST(JsonDocument, TextThatIsNotJsonIsAnErrorWithTheLibrarysMessage) {
    const auto document = dw::json::parseDocument(R"({"a":})");
    ASSERT_FALSE(document.ok());
    EXPECT_EQ(document.error().message.rfind("parse error at line 1, column 6", 0), 0u) << document.error().message;
}

// A saved value nested tens of thousands deep once crashed every start of play: printing it
// again recursed off the end of the stack. What is too deep is left out and named.
TEST(JsonDocument, ValuesNestedTooDeepAreLeftOutAndNamed) {
    const std::string deep = nested(70000);
    const std::string text = R"({"Items":[{"itemName":"Wood"},{"itemName":"Stone","itemIcon":)" + deep + "}]}";
    const auto document = dw::json::parseDocument(text);
    ASSERT_TRUE(document.ok()) << document.error().message;
    ASSERT_EQ(document->cut.size(), 1u);
    // The cut sits kMaxDepth containers down: the first three are the path's own.
    std::string expected = "Items[1].itemIcon";
    for (int level = 3; level < dw::json::kMaxDepth; ++level) expected += "[0]";
    EXPECT_EQ(document->cut[0], expected);
    EXPECT_EQ(document->value["Items"][0]["itemName"], "Wood");
    EXPECT_FALSE(document->value.dump().empty()); // bounded now: printing it is safe

    // Exactly as deep as allowed is kept.
    const auto limit = dw::json::parseDocument(nested(dw::json::kMaxDepth));
    ASSERT_TRUE(limit.ok());
    EXPECT_TRUE(limit->cut.empty());
    const auto over = dw::json::parseDocument(nested(dw::json::kMaxDepth + 1));
    ASSERT_TRUE(over.ok());
    EXPECT_EQ(over->cut.size(), 1u);
}

} // namespace
