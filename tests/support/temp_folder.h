#pragma once
// A folder under the temporary directory that is this test's alone: tests run side by side,
// and so do the test runs of several checkouts on one machine.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path ownTempFolder(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::path(::testing::TempDir()) /
           (prefix + "_" + std::to_string(::getpid()) + "_" + (test ? test->name() : "outside"));
}

} // namespace test_support
