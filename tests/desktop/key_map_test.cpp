/*
 * Feeds small key maps, parsed from JSON text, to readLookSpeeds and checks both the speeds it
 * returns and the error lines it logs. A setting that cannot be used falls back to its own
 * built-in value without disturbing the other: "fast" beside a stick speed of 8 gives 0.6 and 8.
 */
#include "desktop/key_map.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace {

const desktop::LookSpeeds kBuiltIn{0.6f, 12.0f};

std::string errorsOf(const dw::log::ScopedCapture& log) {
    std::string text;
    for (const std::string& line : log.linesAt(dw::log::Level::Error)) text += line + "\n";
    return text;
}

// A key map of the wrong shape says what it ignored, quoting the file, and what it uses instead.
TEST(KeyMap, WhatCannotBeUsedIsSaidQuotedAndTheRestIsKept) {
    struct Case {
        const char* file;
        float look;
        float stick;
        std::vector<std::string> said;  // each must appear in the error lines
    };
    // 4e48 is a valid JSON number but lies beyond the largest float, about 3.4e38, so it is
    // refused like a negative speed.
    const Case cases[] = {
        {R"({"lookSpeed": 0.9, "stickLookSpeed": 8, "actions": []})", 0.9f, 8.0f, {}},
        {R"([{"lookSpeed": 0.9}])", 0.6f, 12.0f, {"[{\"lookSpeed\":0.9}]", "built-in look speeds"}},
        {R"(7)", 0.6f, 12.0f, {"holds 7", "built-in look speeds"}},
        {R"({"lookSpeed": "fast", "stickLookSpeed": 8})", 0.6f, 8.0f, {"\"fast\"", "stays 0.6"}},
        {R"({"lookSpeed": -1})", 0.6f, 12.0f, {"-1", "stays 0.6"}},
        {R"({"stickLookSpeed": 4e48})", 0.6f, 12.0f, {"4e+48", "stays 12"}},
        {R"({"lookspeed": 0.9})", 0.6f, 12.0f, {"\"lookspeed\" is not a setting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dw::log::ScopedCapture log;
        const desktop::LookSpeeds speeds = desktop::readLookSpeeds(nlohmann::json::parse(c.file), kBuiltIn);
        EXPECT_FLOAT_EQ(speeds.look, c.look);
        EXPECT_FLOAT_EQ(speeds.stick, c.stick);
        // This checks both ways: a row with an empty said must log no error at all.
        EXPECT_EQ(log.linesAt(dw::log::Level::Error).empty(), c.said.empty()) << errorsOf(log);
        for (const std::string& words : c.said) {
            EXPECT_NE(errorsOf(log).find(words), std::string::npos) << words << " in:\n" << errorsOf(log);
        }
    }
}

} // namespace
