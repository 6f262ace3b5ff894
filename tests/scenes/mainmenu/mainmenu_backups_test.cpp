/*
 * Drives the menu's backups panel through clicks against a real SQLite store file instead of a
 * hand-made list. The fixture builds the file's history by opening, changing and closing the store
 * twice, then opens it a third time and makes that store the active one. The tests then go from
 * the slots panel to a backup row and its confirm box, and compare the panel's texts with what the
 * store reports. One test restores the backup and the other cancels.
 */
#include "tests/frontend/main_menu/menu_fixture.h"

#include "frontend/main_menu/backups_panel.h"
#include "platform/prefs/sqlite_preference_store.h"

#include <string>

#include <unistd.h>

namespace menu_test {
namespace {

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    // The process id and the test's name keep runs side by side out of each other's files. The
    // name comes from the running test, so a TempFolder has to be made while one runs, as a
    // fixture member is.
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("driftwood-backups-menu-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Whatever an earlier process with the same id left here would add to the store's history
        // and upset the backup counts.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal, which a destructor
        // must not do.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The menu on a store file with history: a first run played slot 1 to mission 4, a second took
// it on to mission 9. This run's store is open on it.
class BackupsMenuTest : public MainMenuTest {
protected:
    void SetUp() override {
        MainMenuTest::SetUp();
        play([](dw::PreferenceStore& s) {
            s.setInt("Solt1", 1);
            s.setString("Time1", "12/20/2026 10:00:00");
            s.setInt("Mission1", 4);
            s.setString("DataInventory1", R"({"Items":[]})");
        });
        play([](dw::PreferenceStore& s) {
            s.setInt("Mission1", 9);
            s.setString("Boat1", "Done");
        });
        m_file = dw::SqlitePreferenceStore::open(file(), options());
        dw::setActivePreferenceStore(m_file.get());
    }
    // The active store is a plain pointer, so it is cleared before the store behind it is
    // destroyed.
    void TearDown() override {
        dw::setActivePreferenceStore(nullptr);
        m_file.reset();
        MainMenuTest::TearDown();
    }

    std::filesystem::path file() const { return m_folder.path() / "prefs.sqlite3"; }
    static dw::SqlitePreferenceStore::Options options() {
        dw::SqlitePreferenceStore::Options o;
        // An hour is far longer than a test takes, so the interval does not run out in the middle
        // of one.
        o.checkpointInterval = std::chrono::hours(1);
        return o;
    }
    // The changes are committed, and the store closes as run goes out of scope, so the next
    // opening finds a finished file.
    void play(const std::function<void(dw::PreferenceStore&)>& changes) {
        auto run = dw::SqlitePreferenceStore::open(file(), options());
        changes(*run);
        run->commitFrame();
    }
    std::string label(const std::string& path) { return find(path + "/Label")->getComponent<dw::Text>()->text(); }
    std::string text(const std::string& path) { return find(path)->getComponent<dw::Text>()->text(); }

    // Declared before m_file and so destroyed after it: the folder outlives the store that has its
    // file open.
    TempFolder m_folder;
    std::unique_ptr<dw::SqlitePreferenceStore> m_file;
};

TEST_F(BackupsMenuTest, ListsEachSlotsBackupsAndPutsOneBackAfterBackingUpTheGameAsItIs) {
    open();
    click("Canvas/CloseThings/Play");
    click("Canvas/SlotsPannel/Backups");
    EXPECT_TRUE(find("Canvas/BackupsPanel")->activeSelf());
    EXPECT_FALSE(find("Canvas/SlotsPannel")->activeSelf());

    // Taken before the restore, since the list is different afterwards.
    const auto backups = dw::prefs().backups();
    ASSERT_EQ(backups.size(), 1u) << "the second run kept the store as the first left it";
    EXPECT_EQ(label("Canvas/BackupsPanel/Slot1/Backup1"), BackupsPanel::rowText(backups[0], 4));
    EXPECT_FALSE(find("Canvas/BackupsPanel/Slot1/Backup2")->activeSelf());
    EXPECT_FALSE(find("Canvas/BackupsPanel/Slot2/Backup1")->activeSelf()) << "slot 2 was never played";

    click("Canvas/BackupsPanel/Slot1/Backup1");
    ASSERT_TRUE(find("Canvas/BackupsPanel/Confirm")->activeSelf());
    EXPECT_EQ(text("Canvas/BackupsPanel/Confirm/Question"), "Put slot 1 back to " + BackupsPanel::rowText(backups[0], 4) + "?");
    click("Canvas/BackupsPanel/Confirm/Restore");

    EXPECT_EQ(dw::prefs().getInt("Mission1"), 4);
    EXPECT_FALSE(dw::prefs().hasKey("Boat1")) << "built after the backup: gone with the restore";
    EXPECT_EQ(dw::prefs().getString("DataInventory1"), R"({"Items":[]})");
    EXPECT_FALSE(find("Canvas/BackupsPanel/Confirm")->activeSelf());
    EXPECT_NE(text("Canvas/BackupsPanel/Status").find("Slot 1 is back to"), std::string::npos);
    // The game at mission 9 was backed up first, and is now the one to go back to.
    EXPECT_EQ(label("Canvas/BackupsPanel/Slot1/Backup1").substr(label("Canvas/BackupsPanel/Slot1/Backup1").size() - 9), "mission 9");
    // Still one row: the copy of mission 9 took the first place, and mission 4, now the live
    // state, has no row.
    EXPECT_FALSE(find("Canvas/BackupsPanel/Slot1/Backup2")->activeSelf());

    click("Canvas/BackupsPanel/Back");
    EXPECT_TRUE(find("Canvas/SlotsPannel")->activeSelf());
    EXPECT_EQ(label("Canvas/SlotsPannel/Slot1"), "12/20/2026 10:00:00");

    // It lasts: the file holds the restored slot.
    dw::setActivePreferenceStore(nullptr);
    // Closing the store first makes the next line read the file afresh and not this store's
    // memory.
    m_file.reset();
    EXPECT_EQ(dw::SqlitePreferenceStore::open(file(), options())->getInt("Mission1"), 4);
}

TEST_F(BackupsMenuTest, CancelLeavesTheSlotAsItIs) {
    open();
    click("Canvas/CloseThings/Play");
    click("Canvas/SlotsPannel/Backups");
    click("Canvas/BackupsPanel/Slot1/Backup1");
    click("Canvas/BackupsPanel/Confirm/Cancel");
    EXPECT_FALSE(find("Canvas/BackupsPanel/Confirm")->activeSelf());
    EXPECT_EQ(dw::prefs().getInt("Mission1"), 9);
    // Still the one backup from the set-up: opening the question and cancelling it adds none.
    EXPECT_EQ(dw::prefs().backups().size(), 1u);
}

} // namespace
} // namespace menu_test
