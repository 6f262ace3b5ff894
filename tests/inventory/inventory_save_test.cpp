/*
 * Checks how the bag travels between its slots and the text saved under DataInventory plus the
 * save slot number. A bag starts empty, is rebuilt from that text after half a second or at the
 * first call that needs it, and from then on is written at the end of a frame in which it changed.
 * Text that cannot be read in full is copied to a recovery folder and named in one error, and the
 * bag goes on with the rest. Tests therefore either call ensureRebuilt or let time pass before
 * they look at the slots, and run a frame before they look at the store.
 */
#include "inventory_fixture.h"

#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"


namespace {

const char* const kGolden =
    R"({"Items":[{"itemName":"Wood","itemID":45,"itemDesc":"Wood desc","itemIcon":{"instanceID":0},)"
    R"("itemModel":{"instanceID":0},"itemValue":7,"itemType":0,"itemWeight":1.5,"maxStack":50,)"
    R"("indexItemInList":0,"rarity":0,"itemAttributes":[{"attributeName":"Fuel","attributeValue":3}]},)"
    R"({"itemName":"Stone","itemID":43,"itemDesc":"Stone desc","itemIcon":{"instanceID":0},)"
    R"("itemModel":{"instanceID":0},"itemValue":2,"itemType":0,"itemWeight":0.0,"maxStack":50,)"
    R"("indexItemInList":1,"rarity":0,"itemAttributes":[]}]})";

// Passes everything to an in-memory store and notes which keys had been written when each flush
// came.
class FlushRecorder : public dw::PreferenceStore {
public:
    std::int32_t getInt(std::string_view key, std::int32_t d) const override { return m_inner->getInt(key, d); }
    float getFloat(std::string_view key, float d) const override { return m_inner->getFloat(key, d); }
    std::string getString(std::string_view key, std::string_view d) const override { return m_inner->getString(key, d); }
    // The setters note the key before passing the value on; reads, deletions and frame commits go
    // through unnoted.
    void setInt(std::string_view key, std::int32_t v) override {
        note(key);
        m_inner->setInt(key, v);
    }
    void setFloat(std::string_view key, float v) override {
        note(key);
        m_inner->setFloat(key, v);
    }
    void setString(std::string_view key, std::string_view v) override {
        note(key);
        m_inner->setString(key, v);
    }
    bool hasKey(std::string_view key) const override { return m_inner->hasKey(key); }
    std::vector<std::string> keys() const override { return m_inner->keys(); }
    void deleteKey(std::string_view key) override { m_inner->deleteKey(key); }
    void deleteAll() override { m_inner->deleteAll(); }
    void commitFrame() override { m_inner->commitFrame(); }
    // Only this durable flush is recorded; commitFrame is passed on silently, so the usual save at
    // the frame end does not count as one.
    void flush() override {
        flushedAfter.push_back(m_lastWritten);
        m_inner->flush();
    }

    // One entry per flush, holding the last key set before it, or an empty string if nothing had
    // been set.
    std::vector<std::string> flushedAfter;

private:
    void note(std::string_view key) { m_lastWritten = key; }
    std::unique_ptr<dw::PreferenceStore> m_inner = dw::PreferenceStore::openInMemory();
    // Owns its text, because the key handed to a setter is only a view.
    std::string m_lastWritten;
};

} // namespace

// Adds the bag and its recovery folder to the common fixture. Use bag to watch the rebuild itself
// and rebuiltBag when the test puts its own stacks into the slots.
class SavedInventory : public InventoryTest {
protected:
    // The bag as the gameplay scene has it: it rebuilds itself from the saved value half a second
    // after it wakes.
    Inventory& bag(int width = 3, int height = 3) {
        // The tag alone does not make a panel the bag in use: a panel with the same tag under
        // another name neither loads nor saves.
        return panel(width, height, "MainInventory", "Panel - Inventory(Clone)", true);
    }
    // A bag past its rebuild.
    Inventory& rebuiltBag(int width = 3, int height = 3) {
        Inventory& grid = bag(width, height);
        // Runs the waiting rebuild now; the scheduled one then finds its work done.
        grid.ensureRebuilt();
        return grid;
    }
    // The folder need not exist until something has been set aside; filesIn gives an empty list
    // for a missing one.
    std::filesystem::path recovered() const { return dataDir() / "recovered"; }
};

TEST_F(SavedInventory, TheBagIsWrittenAtTheFrameEndToTheExactExpectedText) {
    Inventory& grid = rebuiltBag();
    auto wood = put(grid, 2, "Wood", 7);
    // The item object in the slot shares this stack, so changes made here reach the saved text.
    wood->itemWeight = 1.5f;
    wood->itemAttributes->emplace_back("Fuel", 3);
    put(grid, 8, "Stone", 2);
    grid.updateItemList();
    EXPECT_FALSE(store().hasKey("DataInventory0")) << "nothing is written before the frame ends";
    world().step();
    EXPECT_EQ(store().getString("DataInventory0"), kGolden);
}

TEST_F(SavedInventory, RebuildFillsTheFirstSlotsInSavedOrderWithoutWritingBack) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"as written", kGolden},
        {"other whitespace, member order and extra members",
         "{\n  \"Version\" : {\"major\": 3, \"list\": [1, {\"x\": null}]},\n  \"Items\" : [\n"
         "    { \"itemValue\" : 7 , \"unknown\" : \"x\", \"itemID\" : 45, \"itemName\": \"Sand\" },\n"
         "    {\"itemAttributes\":[ {\"attributeValue\": 1, \"extra\": true, \"attributeName\": \"A\"} ],\n"
         "     \"itemID\":43,\t\"itemValue\":2, \"itemIcon\": {\"instanceID\": 12345, \"guid\": \"abc\"}}\n  ]\n}\n"},
    };
    // The second text calls item 45 "Sand", yet Wood is loaded: the id picks the item, and the
    // saved name has no say. Unknown members are passed over without an error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setString("DataInventory0", c.text);
        Inventory& grid = bag();
        EXPECT_EQ(contents(grid), "-, -, -, -, -, -, -, -, -");
        advance(0.5f);
        EXPECT_EQ(contents(grid), "Wood 7, Stone 2, -, -, -, -, -, -, -");
        // Frames have run since the rebuild, so a write-back would already have replaced the text
        // with the bag's own form.
        EXPECT_EQ(store().getString("DataInventory0"), c.text) << "a rebuild does not write back";
        EXPECT_FALSE(grid.isFetch);
        // The next case needs a fresh bag that has not been rebuilt, with no earlier one still
        // alive to save.
        world().destroyImmediate(grid.object());
    }
}

// The scene gives its start-up apple, the daily prize or a payout while the bag still waits for
// its rebuild: they merge into the saved stacks as any later add would.
TEST_F(SavedInventory, AnAddBeforeTheRebuildMergesIntoTheSavedStacks) {
    store().setString("DataInventory0", R"({"Items":[{"itemID":36,"itemValue":9},{"itemID":43,"itemValue":2}]})");
    Inventory& grid = bag(2, 1);
    // The add brings the rebuild forward: Apple 9 is loaded first and then becomes 10. Adding to
    // the empty grid instead would have opened a separate stack of 1.
    EXPECT_EQ(grid.addWithMerge(36, 1), Inventory::AddOutcome::Merged);
    EXPECT_EQ(contents(grid), "Apple 10, Stone 2");
    EXPECT_EQ(grid.addWithMerge(45, 1), Inventory::AddOutcome::Full) << "a full bag is full before the rebuild too";
    // Passes the time of the scheduled rebuild, which must not load the saved stacks a second
    // time.
    advance(0.5f);
    EXPECT_EQ(contents(grid), "Apple 10, Stone 2") << "the scheduled rebuild does not run twice";
    EXPECT_TRUE(filesIn(recovered()).empty());
    auto back = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->itemValue, 10);
}

TEST_F(SavedInventory, AFreshSlotHasNoValueUntilTheBagChanges) {
    Inventory& grid = rebuiltBag(2, 1);
    // An empty bag that was never changed leaves no key behind, even after a frame end.
    world().step();
    EXPECT_FALSE(store().hasKey("DataInventory0"));
    fill(grid, "Wood 1");
    world().step();
    ASSERT_TRUE(store().hasKey("DataInventory0"));
    world().destroyImmediate(*grid.slots()[0]->child(0));
    world().step();
    // A bag that was emptied is saved as an empty list and its key stays, which keeps it apart
    // from a slot that never had a value.
    EXPECT_EQ(store().getString("DataInventory0"), R"({"Items":[]})");
    grid.ReturnInventoryData();
    EXPECT_TRUE(grid.LoadInventoryList.empty());
}

TEST_F(SavedInventory, EachSaveSlotHasItsOwnValue) {
    for (int slot : {1, 2}) {
        // Set before the bag is built, because the slot number is part of the key it loads from
        // and saves to.
        MainMenuController::slotvalue = slot;
        Inventory& grid = rebuiltBag(2, 1);
        fill(grid, slot == 1 ? "Wood 3" : "Wood 4");
        world().step();
        // The bag has to go before the slot number changes, or it would still be alive when the
        // next slot's frame ends.
        world().destroyImmediate(grid.object());
    }
    EXPECT_NE(store().getString("DataInventory1").find("\"itemValue\":3"), std::string::npos);
    EXPECT_NE(store().getString("DataInventory2").find("\"itemValue\":4"), std::string::npos);
    EXPECT_FALSE(store().hasKey("DataInventory0"));
}

// Damaged text never crashes the game and is never dropped silently: one error names the key,
// the raw text is kept aside, the bag starts with what could be read, and that is what the value
// holds from the next frame end on.
TEST_F(SavedInventory, DamagedValueIsKeptAsideAndWhatCanBeReadIsLoaded) {
    struct Case {
        const char* name;
        std::string text;
        const char* loaded;
    };
    // Text that does not parse as a whole yields nothing, even if its first stack is complete.
    // Once the list itself is readable, each element is judged alone: the string id and the bare 7
    // are dropped while Wood 3 and Stone 2 stay. A missing count means 1, but a written count of 0
    // or -4 drops the stack.
    const Case cases[] = {
        {"cut short", R"({"Items":[{"itemID":45,"itemValue":3})", "-, -, -"},
        {"not JSON at all", "Wood x3", "-, -, -"},
        {"an array at the top", R"([{"itemID":45}])", "-, -, -"},
        {"no Items member", R"({"Things":[]})", "-, -, -"},
        {"Items not a list", R"({"Items":{"itemID":45}})", "-, -, -"},
        {"one element of the wrong shape",
         R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":"43"},7,{"itemID":43,"itemValue":2}]})",
         "Wood 3, Stone 2, -"},
        {"an id the database lacks", R"({"Items":[{"itemID":4242,"itemName":"Ghost","itemValue":3},{"itemID":43}]})",
         "Stone 1, -, -"},
        {"a count below one", R"({"Items":[{"itemID":45,"itemValue":0},{"itemID":43,"itemValue":-4},{"itemID":36}]})",
         "Apple 1, -, -"},
    };
    // The cases share one data folder, so the kept files add up and each case must add exactly
    // one.
    std::size_t keptBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setString("DataInventory0", c.text);
        Inventory& grid = bag(3, 1);
        // Starts after the bag is built, so only lines logged by the rebuild are counted.
        dw::log::ScopedCapture log;
        grid.ensureRebuilt();
        EXPECT_EQ(contents(grid), c.loaded);

        const auto errors = log.linesAt(dw::log::Level::Error);
        // One error per damaged value, however many of its elements are bad.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("DataInventory0"), std::string::npos) << errors[0].substr(0, 300);
        const auto kept = filesIn(recovered());
        ASSERT_EQ(kept.size(), keptBefore + 1);
        ++keptBefore;
        bool found = false;
        for (const auto& file : kept) {
            // One file has to meet all three conditions: a name that starts with the key, the
            // unchanged raw text, and a path given in the error. All files are tried because a
            // folder listing has no fixed order.
            found = found || (file.filename().string().rfind("DataInventory0-", 0) == 0 && readFile(file) == c.text &&
                              errors[0].find(file.string()) != std::string::npos);
        }
        EXPECT_TRUE(found) << "the raw text is in the file the error names";
        world().step();
        // After the frame end the value holds the bag's present stacks, so the next load starts
        // from those and not from the damaged text.
        const auto written = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
        EXPECT_EQ(written.size(), grid.getItemList().size()) << "the value now holds what the bag holds";
        world().destroyImmediate(grid.object());
    }
}

// Nested tens of thousands deep, a stack once crashed every start of play (printing it again
// for the salvage ran off the stack). It is damaged data like any other.
TEST_F(SavedInventory, AStackNestedTooDeepIsDamagedNotACrash) {
    // The deep brackets sit in the icon of the second stack, so the first one, Wood 3, is still
    // expected to load.
    const std::string text = R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemIcon":)" +
                             std::string(70000, '[') + std::string(70000, ']') + "}]}";
    store().setString("DataInventory0", text);
    Inventory& grid = bag(3, 1);
    dw::log::ScopedCapture log;
    grid.ensureRebuilt();
    EXPECT_EQ(contents(grid), "Wood 3, -, -");
    const auto errors = log.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The error gives the 0-based place of the bad element; only its first 300 characters go into
    // a failure message.
    EXPECT_NE(errors[0].find("Items[1]: nested deeper than"), std::string::npos) << errors[0].substr(0, 300);
    const auto kept = filesIn(recovered());
    ASSERT_EQ(kept.size(), 1u);
    // The kept file holds the complete text, deep nesting included, not a shortened or reprinted
    // form.
    EXPECT_EQ(readFile(kept[0]), text);
}

TEST_F(SavedInventory, WithoutADataFolderTheErrorCarriesTheText) {
    // With no folder there is nowhere to put a file, so the log line is the only place left for
    // the raw text.
    DataStorage::setPersistentDataFolder({});
    Inventory& grid = panel(2, 1);
    store().setString("DataInventory0", "{broken");
    dw::log::ScopedCapture log;
    // Called directly on a plain panel, so neither a bag nor its rebuild is involved in the
    // reading.
    grid.ReturnInventoryData();
    const auto errors = log.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{broken"), std::string::npos);
}

TEST_F(SavedInventory, StacksThatFindNoSlotOnRebuildAreKeptAside) {
    store().setString("DataInventory0", R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]})");
    // One slot for two saved stacks: Wood takes it and Stone is left over, though the text itself
    // is sound.
    Inventory& grid = bag(1, 1);
    dw::log::ScopedCapture log;
    grid.ensureRebuilt();
    EXPECT_EQ(contents(grid), "Wood 3");
    ASSERT_EQ(log.linesAt(dw::log::Level::Error).size(), 1u);
    const auto kept = filesIn(recovered());
    ASSERT_EQ(kept.size(), 1u);
    // The file holds only the stack left over, in the same form as a saved value, so the same
    // reader can load it again.
    auto back = SavedStacks::read("check", readFile(kept[0]), grid.itemDatabase.get());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->itemID, 43);
    EXPECT_EQ(back[0]->itemValue, 2);
}

TEST_F(SavedInventory, StorageValueIsReadIntoItsOwnList) {
    Inventory& grid = panel(2, 1);
    grid.ReturnStorageData();
    EXPECT_TRUE(grid.LoadStorageList.empty());
    store().setString("DataStorage0", R"({"Items":[{"itemID":43,"itemValue":4},{"itemID":45,"itemValue":1}]})");
    // The second read picks up the value set since the first; the bag's own list stays empty
    // throughout.
    grid.ReturnStorageData();
    ASSERT_EQ(grid.LoadStorageList.size(), 2u);
    EXPECT_EQ(grid.LoadStorageList[0]->itemID, 43);
    EXPECT_EQ(grid.LoadStorageList[0]->itemValue, 4);
    EXPECT_TRUE(grid.LoadInventoryList.empty());
}

// No call site has to remember to save: a count changed in place, an item object removed, a
// stack placed by hand all reach the value at the end of their frame.
TEST_F(SavedInventory, AnyChangeOfTheBagIsWrittenAtTheFrameEndWhateverMadeIt) {
    Inventory& grid = rebuiltBag(3, 1);
    fill(grid, "Wood 2, -, Apple 1");
    world().step();
    auto back = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
    ASSERT_EQ(back.size(), 2u);
    // Changes the count through the shared stack without calling the grid, so only the check at
    // the frame end can notice it. Index 1 is the Apple, which is second in the list although it
    // sits in the third slot.
    grid.getItemList()[1]->itemValue = 4;
    world().step();
    back = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->itemValue, 4);
}

// Only the bag in use reads and writes the saved bag: another panel tagged as a bag, and plain
// panels, hold nothing of it and write nothing.
TEST_F(SavedInventory, OnlyTheBagInUseRebuildsAndWrites) {
    store().setString("DataInventory0", R"({"Items":[{"itemID":45,"itemValue":3}]})");
    Inventory& inUse = bag(2, 1);
    Inventory& other = panel(2, 1, "MainInventory", "Panel - Inventory Large", true);
    Inventory& plain = panel(2, 1);
    advance(0.5f);
    EXPECT_EQ(contents(inUse), "Wood 3, -");
    EXPECT_EQ(contents(other), "-, -");
    fill(other, "Stone 5");
    fill(plain, "Stone 6");
    world().step();
    // The short text lacks members that a real write puts in, such as itemName, so equality shows
    // that no panel wrote, not even the bag in use with its unchanged content.
    EXPECT_EQ(store().getString("DataInventory0"), R"({"Items":[{"itemID":45,"itemValue":3}]})");
    EXPECT_FALSE(store().hasKey("DataStorage0"));
}

// Saving is the frame-end commit's business: the durable flush belongs to leaving the scene,
// quitting and pausing, not to every change of the bag.
TEST_F(SavedInventory, NoChangeOfTheBagFlushesTheStore) {
    FlushRecorder recorder;
    // Installed before the bag is built; the frame-end hook asks for the active store each time,
    // so its commits reach the recorder too.
    dw::setActivePreferenceStore(&recorder);
    Inventory& grid = rebuiltBag(2, 1);
    fill(grid, "Wood 2");
    grid.updateDataBaseStroage();
    grid.addWithMerge(45, 1);
    grid.addWithMerge(43, 1);
    grid.PlayerStorageUpdateList();
    world().step();
    EXPECT_TRUE(recorder.flushedAfter.empty());
    // Shows that the new Stone stack did reach the store, so the missing flush is not just the
    // result of nothing being saved.
    EXPECT_NE(recorder.getString("DataInventory0", "").find("\"itemID\":43"), std::string::npos);
    // The recorder is a local, so the fixture's store must be active again before it goes out of
    // scope and TearDown runs.
    dw::setActivePreferenceStore(&store());
}

