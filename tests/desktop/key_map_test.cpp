#include "desktop/key_map.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace {

const desktop::KeyMap kBuiltIn{0.6f, 12.0f, {{"a", "Space"}}, {}};

std::string errorsOf(const dw::log::ScopedCapture& log) {
    std::string text;
    for (const std::string& line : log.linesAt(dw::log::Level::Error)) text += line + "\n";
    return text;
}

// A key map of the wrong shape says what it ignored, quoting the file, and what it uses instead.
TEST(KeyMap, WhatCannotBeUsedIsSaidQuotedAndTheRestIsKept) {
    struct Case {
        const char* file;
        float lookSpeed;
        std::string buttonA;
        std::string renamedQ;
        std::vector<std::string> said;  // each must appear in the error lines
    };
    const Case cases[] = {
        {R"({"lookSpeed": 0.9, "buttons": {"a": "E"}, "keys": {"Q": "R"}})", 0.9f, "E", "R", {}},
        {R"([{"lookSpeed": 0.9}])", 0.6f, "Space", "", {"[{\"lookSpeed\":0.9}]", "built-in keys"}},
        {R"(7)", 0.6f, "Space", "", {"holds 7", "built-in keys"}},
        {R"({"lookSpeed": "fast", "keys": {"Q": "R"}})", 0.6f, "Space", "R", {"\"fast\"", "stays 0.6"}},
        {R"({"lookSpeed": -1})", 0.6f, "Space", "", {"-1", "stays 0.6"}},
        {R"({"lookSpeed": 4e48})", 0.6f, "Space", "", {"4e+48", "stays 0.6"}},
        {R"({"buttons": ["a", "Space"]})", 0.6f, "Space", "", {"[\"a\",\"Space\"]", "built-in buttons"}},
        {R"({"buttons": {"a": 7, "b": "Escape"}})", 0.6f, "Space", "", {"\"a\" in \"buttons\" is 7"}},
        {R"({"lookspeed": 0.9})", 0.6f, "Space", "", {"\"lookspeed\" is not a setting"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dw::log::ScopedCapture log;
        const desktop::KeyMap map = desktop::readKeyMap(nlohmann::json::parse(c.file), kBuiltIn);
        EXPECT_FLOAT_EQ(map.lookSpeed, c.lookSpeed);
        EXPECT_EQ(map.buttons.at("a"), c.buttonA);
        EXPECT_EQ(map.renames.count("Q") ? map.renames.at("Q") : "", c.renamedQ);
        EXPECT_EQ(log.linesAt(dw::log::Level::Error).empty(), c.said.empty()) << errorsOf(log);
        for (const std::string& words : c.said) {
            EXPECT_NE(errorsOf(log).find(words), std::string::npos) << words << " in:\n" << errorsOf(log);
        }
    }
}

} // namespace
