/*
 * Checks the rules that a PreferenceStore keeps whatever holds its data, and the single slot for
 * the active store. Each entry of a table pairs a function that writes with one that checks; a
 * parameterised test runs the pair on a memory store, a file store, and a file store that is
 * committed, closed and opened again, where the check runs a second time. The remaining tests
 * install a store through setActivePreferenceStore and look at what prefs and
 * hasActivePreferenceStore then give, also after the store is destroyed.
 */
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "log_capture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace dw {
namespace {

struct SemanticsCase {
    const char* name;
    std::function<void(PreferenceStore&)> write;
    // Takes a const store because it may run twice, the second time on the reopened file, and must
    // leave the values as write made them.
    std::function<void(const PreferenceStore&)> check;
};

const std::string kLongText(100000, 'x');
// The length is given because the constructor from a bare pointer would stop at the NUL and hold
// just "a".
const std::string kWithNul("a\0b", 3);

const SemanticsCase kCases[] = {
    {"MissingKeysReadAsTheDefault", [](PreferenceStore&) {},
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getInt("Mission1"), 0);
         EXPECT_EQ(s.getInt("BagPack1", 1), 1);
         EXPECT_EQ(s.getFloat("Health1"), 0.0f);
         EXPECT_EQ(s.getFloat("Volume", 0.7f), 0.7f);
         EXPECT_EQ(s.getString("AxeHave1"), "");
         EXPECT_EQ(s.getString("PickItemMode", "Mannual"), "Mannual");
         EXPECT_FALSE(s.hasKey("Storagebox1"));
     }},
    {"IntsKeepTheirFullRange",
     [](PreferenceStore& s) {
         s.setInt("Mission2", 25);
         s.setInt("low", std::numeric_limits<std::int32_t>::min());
         s.setInt("high", std::numeric_limits<std::int32_t>::max());
         s.setInt("zero", 0);
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getInt("Mission2", 3), 25);
         EXPECT_EQ(s.getInt("low"), std::numeric_limits<std::int32_t>::min());
         EXPECT_EQ(s.getInt("high"), std::numeric_limits<std::int32_t>::max());
         // The default 9 differs from the stored 0, so a zero that was treated as missing would
         // show up.
         EXPECT_EQ(s.getInt("zero", 9), 0);
         EXPECT_TRUE(s.hasKey("zero"));
     }},
    {"FloatsKeepTheirExactValue",
     [](PreferenceStore& s) {
         s.setFloat("Health1", 35.5f);
         s.setFloat("Volume", 0.7f);
         s.setFloat("tiny", std::numeric_limits<float>::denorm_min());
         s.setFloat("huge", std::numeric_limits<float>::infinity());
         // SQLite turns a NaN bound as a REAL into NULL, so this value needs care in a file. It is
         // checked with isnan because NaN compares unequal to itself.
         s.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getFloat("Health1"), 35.5f);
         EXPECT_EQ(s.getFloat("Volume"), 0.7f);
         EXPECT_EQ(s.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
         EXPECT_EQ(s.getFloat("huge"), std::numeric_limits<float>::infinity());
         EXPECT_TRUE(std::isnan(s.getFloat("nan", 1.0f)));
     }},
    {"StringsKeepEveryByte",
     [](PreferenceStore& s) {
         s.setString("Mode", "First");
         s.setString("empty", "");
         s.setString("long", kLongText);
         s.setString("nul", kWithNul);
         s.setString("utf8", "caf\xC3\xA9 \xE2\x9C\x93");
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getString("Mode", "Second"), "First");
         EXPECT_TRUE(s.hasKey("empty"));
         EXPECT_EQ(s.getString("empty", "default"), "");
         EXPECT_EQ(s.getString("long"), kLongText);
         EXPECT_EQ(s.getString("nul"), kWithNul);
         EXPECT_EQ(s.getString("utf8"), "caf\xC3\xA9 \xE2\x9C\x93");
     }},
    {"AWriteOfAnotherTypeReplacesTheValue",
     [](PreferenceStore& s) {
         // The three keys go from int to string, string to float and float to int. Afterwards the
         // old type must read as the default: getInt("a", -1) gives -1, not 5.
         s.setInt("a", 5);
         s.setString("a", "five");
         s.setString("b", "x");
         s.setFloat("b", 2.5f);
         s.setFloat("c", 1.5f);
         s.setInt("c", 7);
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getInt("a", -1), -1);
         EXPECT_EQ(s.getString("a"), "five");
         EXPECT_EQ(s.getString("b", "none"), "none");
         EXPECT_EQ(s.getFloat("b"), 2.5f);
         EXPECT_EQ(s.getFloat("c", -1.0f), -1.0f);
         EXPECT_EQ(s.getInt("c"), 7);
     }},
    {"ReadsOfAnotherTypeGiveTheDefault",
     [](PreferenceStore& s) {
         s.setInt("int", 5);
         // Text that looks like a number is not parsed: getInt("text", 3) gives 3, not 12.
         s.setString("text", "12");
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getFloat("int", 2.0f), 2.0f);
         EXPECT_EQ(s.getString("int", "d"), "d");
         EXPECT_EQ(s.getInt("text", 3), 3);
         EXPECT_TRUE(s.hasKey("int"));
     }},
    {"DeleteRemovesOnlyThatKey",
     [](PreferenceStore& s) {
         s.setInt("Mission1", 4);
         // Shares the prefix of the deleted Mission1, so a delete that matched prefixes would take
         // it too.
         s.setInt("Mission10", 6);
         s.setString("Tutorial11", "Yes");
         s.deleteKey("Mission1");
         s.deleteKey("neverThere");
     },
     [](const PreferenceStore& s) {
         EXPECT_FALSE(s.hasKey("Mission1"));
         EXPECT_EQ(s.getInt("Mission1", 9), 9);
         EXPECT_EQ(s.getInt("Mission10"), 6);
         EXPECT_TRUE(s.hasKey("Tutorial11"));
     }},
    {"DeleteThenSetInOneFrameKeepsTheNewValue",
     [](PreferenceStore& s) {
         // No commit comes between these calls, so in a file store the last write must replace the
         // pending delete rather than be removed by it.
         s.setInt("x", 1);
         s.deleteKey("x");
         s.setString("x", "back");
     },
     [](const PreferenceStore& s) { EXPECT_EQ(s.getString("x"), "back"); }},
    {"DeleteAllEmptiesTheStoreAndLaterWritesStay",
     [](PreferenceStore& s) {
         s.setInt("a", 1);
         s.setString("b", "2");
         s.deleteAll();
         s.setFloat("c", 3.0f);
     },
     [](const PreferenceStore& s) {
         EXPECT_FALSE(s.hasKey("a"));
         EXPECT_FALSE(s.hasKey("b"));
         EXPECT_EQ(s.getFloat("c"), 3.0f);
     }},
    {"KeysAreExactTextAndNeverSql",
     [](PreferenceStore& s) {
         s.setInt("mission1", 1);
         s.setInt("Mission1", 2);
         // The empty string is a key like the others.
         s.setInt("", 3);
         s.setString("'; DROP TABLE prefs; --", "still here");
         s.setString("key\"with'quotes", "?1");
     },
     [](const PreferenceStore& s) {
         EXPECT_EQ(s.getInt("mission1"), 1);
         EXPECT_EQ(s.getInt("Mission1"), 2);
         EXPECT_EQ(s.getInt(""), 3);
         EXPECT_EQ(s.getString("'; DROP TABLE prefs; --"), "still here");
         EXPECT_EQ(s.getString("key\"with'quotes"), "?1");
     }},
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const SemanticsCase& c, std::ostream* out) {
    *out << c.name;
}

enum class Backing { Memory, File, FileReopened };

class StoreSemantics : public ::testing::TestWithParam<std::tuple<Backing, SemanticsCase>> {};

// The same rules hold in memory, for a file store within a run, and for the same file after it
// was closed and opened again.
TEST_P(StoreSemantics, ReadsMatchWrites) {
    const auto& [backing, testCase] = GetParam();
    test::TempDir dir;
    std::unique_ptr<PreferenceStore> store =
        backing == Backing::Memory ? PreferenceStore::openInMemory() : PreferenceStore::openFile(dir.path());
    testCase.write(*store);
    testCase.check(*store);
    if (backing == Backing::FileReopened) {
        store->commitFrame();
        // Closed before the next open, because a plain assignment would open the new store while
        // the old one still had the file.
        store.reset();
        store = PreferenceStore::openFile(dir.path());
        testCase.check(*store);
    }
}

std::string caseName(const ::testing::TestParamInfo<StoreSemantics::ParamType>& info) {
    // Indexed by the enum's value, so the order must match Backing; File with the first case gives
    // File_MissingKeysReadAsTheDefault.
    static const char* const kBacking[] = {"Memory", "File", "FileReopened"};
    return std::string(kBacking[static_cast<int>(std::get<0>(info.param))]) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(AllBackings, StoreSemantics,
                         ::testing::Combine(::testing::Values(Backing::Memory, Backing::File, Backing::FileReopened),
                                            ::testing::ValuesIn(kCases)),
                         caseName);

TEST(ActivePreferenceStore, InstalledStoreIsTheOnePrefsReturns) {
    auto store = PreferenceStore::openInMemory();
    // Installing passes a raw pointer and ownership stays with the test, which therefore clears
    // the slot again before its store goes away.
    setActivePreferenceStore(store.get());
    EXPECT_TRUE(hasActivePreferenceStore());
    prefs().setInt("Graphic", 3);
    EXPECT_EQ(store->getInt("Graphic"), 3);
    setActivePreferenceStore(nullptr);
    EXPECT_FALSE(hasActivePreferenceStore());
}

TEST(ActivePreferenceStore, DestroyedStoreUninstallsItself) {
    test::TempDir dir;
    auto memory = PreferenceStore::openInMemory();
    setActivePreferenceStore(memory.get());
    memory.reset();
    EXPECT_FALSE(hasActivePreferenceStore());

    auto file = PreferenceStore::openFile(dir.path());
    setActivePreferenceStore(file.get());
    file.reset();
    EXPECT_FALSE(hasActivePreferenceStore());
}

// Our bug, so it stops a debug build; a release build logs once and keeps running on a store in
// memory rather than crash the player's game.
TEST(ActivePreferenceStore, PrefsWithNoStoreInstalledIsCaught) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setActivePreferenceStore(nullptr);
    test::LogCapture log;
    // A debug build runs the statement in a child process that dies; with NDEBUG it runs here,
    // which is why the 2 can be read back below.
    EXPECT_DEBUG_DEATH(prefs().setInt("Graphic", 2), "no store installed");
#ifdef NDEBUG
    EXPECT_EQ(prefs().getInt("Graphic"), 2);
    EXPECT_FALSE(hasActivePreferenceStore());
    // One line for both uses of prefs above.
    EXPECT_EQ(log.count(log::Level::Error), 1);
#endif
}

} // namespace
} // namespace dw
