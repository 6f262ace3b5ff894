/*
 * Checks which folder resolveDataDir picks for saved data and that it creates it: an explicit path
 * wins, then an absolute XDG_DATA_HOME, then .local/share under HOME. A guard object swaps the
 * environment variables and puts them back, because they belong to the whole process and would
 * leak into later tests.
 */
#include "platform/prefs/data_dir.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace dw {
namespace {

namespace fs = std::filesystem;

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied before the change, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(ResolveDataDir, OverrideWinsAndIsCreated) {
    test::TempDir dir;
    const fs::path wanted = dir.path() / "custom" / "data";
    EXPECT_EQ(resolveDataDir(wanted), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
}

TEST(ResolveDataDir, XdgDataHomeThenHome) {
    test::TempDir dir;
    ScopedEnv home("HOME", (dir.path() / "home").c_str());
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir.path() / "xdg").c_str());
        EXPECT_EQ(resolveDataDir(std::nullopt), dir.path() / "xdg" / "driftwood");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(resolveDataDir(std::nullopt), dir.path() / "home" / ".local" / "share" / "driftwood");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(resolveDataDir(std::nullopt), dir.path() / "home" / ".local" / "share" / "driftwood");
    }
    EXPECT_TRUE(fs::is_directory(dir.path() / "home" / ".local" / "share" / "driftwood"));
}

TEST(ResolveDataDir, FolderThatCannotBeCreatedIsAnErrorNamingIt) {
    test::TempDir dir;
    // A plain file as parent makes creation fail even for root, which a read-only mode would not.
    std::ofstream(dir.path() / "file") << "in the way";
    const fs::path wanted = dir.path() / "file" / "data";
    try {
        resolveDataDir(wanted);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(wanted.string()), std::string::npos) << error.what();
    }
}

} // namespace
} // namespace dw
