/*
 * Exercises copying, stamping and resetting of save slots against an in-memory preference store.
 * The tests write raw keys, a base name followed by the slot number, run one of the slot functions
 * and read the raw keys back. Copying takes its source from the active slot, so useSlot comes
 * before it, and it leaves the target's date and used marker to a separate stampSlot call. A fixed
 * clock makes the stamped date predictable.
 */
#include "persistence/save_slots.h"

#include "persistence/key_catalogue.h"
#include "persistence/local_clock.h"
#include "persistence/slot_keys.h"
#include "persistence/store_fixture.h"

#include <map>
#include <string>
#include <tuple>

namespace {

using persistence::LocalClock;

// Day 23 cannot be a month, so the expected text "12/23/2026 14:05:09" shows that the month comes
// first, and minute 5 and second 9 show the zero padding.
const persistence::LocalDateTime kSaveMoment{2026, 12, 23, 14, 5, 9};

// Every key with its value read as each type: equal snapshots mean nothing was written.
using Snapshot = std::map<std::string, std::tuple<std::int32_t, float, std::string>>;
Snapshot snapshot(const dw::PreferenceStore& store) {
    Snapshot all;
    for (const std::string& key : store.keys()) {
        // No test here stores one of these three defaults, so a read that falls back to its
        // default cannot pass for a stored value.
        all[key] = {store.getInt(key, -777), store.getFloat(key, -7.5f), store.getString(key, "<other>")};
    }
    return all;
}

class SaveSlots : public StoreTest {
protected:
    // Lives as long as the test object, so the fixed time already holds when SetUp runs and still
    // holds in TearDown.
    LocalClock::Fixed clock{kSaveMoment};
};

TEST_F(SaveSlots, CopyingIntoAnEmptySlotDuplicatesTheGameAndMarksTheTarget) {
    useSlot(1);
    store().setInt("Mission1", 9);
    store().setString("Campfire1", "Done");
    store().setFloat("Health1", 35.5f);
    store().setString("AxeHave1", "Yes");
    store().setString("DataInventory1", R"({"Items":[]})");
    // Taken before the copy, so the loop at the end can show that the source slot's own keys came
    // through unchanged.
    const Snapshot slotOne = snapshot(store());

    persistence::copyActiveSlotInto(2);
    persistence::stampSlot(2);

    EXPECT_EQ(store().getInt("Mission2", -1), 9);
    EXPECT_TRUE(store().hasKey("Campfire2"));
    EXPECT_FLOAT_EQ(store().getFloat("Health2", -1.0f), 35.5f);
    EXPECT_EQ(store().getString("AxeHave2"), "Yes");
    EXPECT_EQ(store().getString("DataInventory2"), R"({"Items":[]})");
    EXPECT_EQ(store().getInt("Solt2"), 1);
    EXPECT_EQ(store().getString("Time2"), "12/23/2026 14:05:09");
    // Saving into another slot must not switch play over to it.
    EXPECT_EQ(MainMenuController::slotvalue, 1);
    // Walks slot one's keys alone, because the new slot 2 keys would make whole snapshots differ.
    // A key that vanished makes at() throw, which also fails the test.
    for (const auto& [key, value] : slotOne) {
        EXPECT_EQ(snapshot(store()).at(key), value) << key;
    }
}

TEST_F(SaveSlots, EveryCopiedKeyKeepsItsValueType) {
    useSlot(1);
    // Driven by the copy table itself, so a step added there is covered without touching this
    // test. The values 3, 0.25 and "Done" differ from the defaults used when reading back, so a
    // step that copied nothing or used another type shows up.
    for (const persistence::CopyStep& step : persistence::copySteps()) {
        const std::string key = persistence::slotKey(step.base);
        if (step.type == persistence::CopyAs::Int) store().setInt(key, 3);
        if (step.type == persistence::CopyAs::Float) store().setFloat(key, 0.25f);
        if (step.type == persistence::CopyAs::String) store().setString(key, "Done");
    }
    persistence::copyActiveSlotInto(2);
    for (const persistence::CopyStep& step : persistence::copySteps()) {
        const std::string key = persistence::slotMarker(step.base, 2);
        if (step.type == persistence::CopyAs::Int) {
            EXPECT_EQ(store().getInt(key, -1), 3) << key;
        } else if (step.type == persistence::CopyAs::Float) {
            EXPECT_FLOAT_EQ(store().getFloat(key, -1.0f), 0.25f) << key;
        } else {
            EXPECT_EQ(store().getString(key), "Done") << key;
        }
    }
}

// The target is not cleared before a copy: with no Boat1 to copy, Boat2 survives. BagPack is the
// exception, because its default of 1 is written over the stored 2.
TEST_F(SaveSlots, KeysTheActiveSlotLacksStayInTheTargetButTheBackpackAlwaysLands) {
    useSlot(1);
    store().setString("Boat2", "Done");
    store().setInt("BagPack2", 2);
    store().setFloat("MeatTimer2", 0.5f);
    // This is base "Tutorial1" in slot 2, not slot 12.
    store().setString("Tutorial12", "Yes");

    persistence::copyActiveSlotInto(2);

    EXPECT_TRUE(store().hasKey("Boat2"));
    EXPECT_FLOAT_EQ(store().getFloat("MeatTimer2"), 0.5f);
    EXPECT_TRUE(store().hasKey("Tutorial12"));
    // A slot that never enlarged its bag hands on the small one.
    EXPECT_EQ(store().getInt("BagPack2", -1), 1);
    // Falling back to the default for the copy must not write that default into the source slot.
    EXPECT_FALSE(store().hasKey("BagPack1"));
}

TEST_F(SaveSlots, CopyingASlotIntoItselfOnlyRenewsItsMarkers) {
    useSlot(1);
    store().setInt("Mission1", 4);
    store().setString("Shelter1", "Done");
    store().setInt("BagPack1", 2);
    // Already holds the value that stamping writes, so the date is the one difference left between
    // the snapshots, and it is erased from both before they are compared.
    store().setInt("Solt1", 1);
    store().setString("Time1", "01/01/2026 08:00:00");
    Snapshot before = snapshot(store());

    persistence::copyActiveSlotInto(1);
    persistence::stampSlot(1);

    Snapshot after = snapshot(store());
    EXPECT_EQ(std::get<std::string>(after.at("Time1")), "12/23/2026 14:05:09");
    before.erase("Time1");
    after.erase("Time1");
    EXPECT_EQ(after, before);
}

TEST_F(SaveSlots, ResettingASlotErasesItsProgressButKeepsTutorialAndDate) {
    useSlot(1);
    // Fills both slots with the whole catalogue. The type is irrelevant, since the checks below
    // look at presence alone, and slot 2 is there to show that a reset stays within its slot.
    for (const persistence::SlotKeyInfo& info : persistence::kSlotKeys) {
        store().setString(persistence::slotMarker(info.base, 1), "x");
        store().setString(persistence::slotMarker(info.base, 2), "x");
    }

    persistence::resetSlot(1);

    for (const persistence::SlotKeyInfo& info : persistence::kSlotKeys) {
        EXPECT_EQ(store().hasKey(persistence::slotMarker(info.base, 1)), !info.reset) << info.base;
        EXPECT_TRUE(store().hasKey(persistence::slotMarker(info.base, 2))) << info.base;
    }
    // The loop above agrees with whatever the catalogue's reset flags say. These named keys pin
    // the flags themselves, so changing one of them in the catalogue fails here.
    EXPECT_TRUE(store().hasKey("Tutorial11"));
    EXPECT_TRUE(store().hasKey("Time1"));
    EXPECT_FALSE(store().hasKey("MeatTimer1"));
    EXPECT_FALSE(store().hasKey("DataEquipment1"));
    EXPECT_FALSE(store().hasKey("DataGround1"));
    EXPECT_FALSE(store().hasKey("Mission1"));
    EXPECT_FALSE(store().hasKey("Solt1"));
    // After a reset the slot counts as unused although its date is still stored, so the two
    // questions must not be answered from the same key.
    EXPECT_FALSE(persistence::slotUsed(1));
    EXPECT_TRUE(persistence::hasSlotTime(1));
}

TEST(LocalClockText, PadsEveryFieldToItsWidth) {
    EXPECT_EQ(LocalClock::text({2027, 1, 2, 3, 4, 5}), "01/02/2027 03:04:05");
    // The time of day plays no part: 2027 * 10000 + 1 * 100 + 2 = 20270102, even one second before
    // midnight.
    EXPECT_EQ(LocalClock::dayNumber({2027, 1, 2, 23, 59, 59}), 20270102);
}

} // namespace
