#include "inventory_fixture.h"

#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"

#include <fstream>
#include <iterator>

namespace {

const char* const kGolden =
    R"({"Items":[{"itemName":"Wood","itemID":45,"itemDesc":"Wood desc","itemIcon":{"instanceID":0},)"
    R"("itemModel":{"instanceID":0},"itemValue":7,"itemType":0,"itemWeight":1.5,"maxStack":50,)"
    R"("indexItemInList":0,"rarity":0,"itemAttributes":[{"attributeName":"Fuel","attributeValue":3}]},)"
    R"({"itemName":"Stone","itemID":43,"itemDesc":"Stone desc","itemIcon":{"instanceID":0},)"
    R"("itemModel":{"instanceID":0},"itemValue":2,"itemType":0,"itemWeight":0.0,"maxStack":50,)"
    R"("indexItemInList":1,"rarity":0,"itemAttributes":[]}]})";

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    }
    return files;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Passes everything to an in-memory store and notes which keys had been written when each flush
// came.
class FlushRecorder : public dw::PreferenceStore {
public:
    std::int32_t getInt(std::string_view key, std::int32_t d) const override { return m_inner->getInt(key, d); }
    float getFloat(std::string_view key, float d) const override { return m_inner->getFloat(key, d); }
    std::string getString(std::string_view key, std::string_view d) const override { return m_inner->getString(key, d); }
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
    void flush() override {
        flushedAfter.push_back(m_lastWritten);
        m_inner->flush();
    }

    std::vector<std::string> flushedAfter;

private:
    void note(std::string_view key) { m_lastWritten = key; }
    std::unique_ptr<dw::PreferenceStore> m_inner = dw::PreferenceStore::openInMemory();
    std::string m_lastWritten;
};

} // namespace

class SavedInventory : public InventoryTest {
protected:
    // The bag as the gameplay scene has it: it rebuilds itself from the saved value half a second
    // after it wakes.
    Inventory& bag(int width = 3, int height = 3) {
        return panel(width, height, "MainInventory", "Panel - Inventory(Clone)", true);
    }
    std::filesystem::path recovered() const { return dataDir() / "recovered"; }
};

TEST_F(SavedInventory, SavesToTheExactExpectedText) {
    Inventory& grid = panel(3, 3);
    auto wood = put(grid, 2, "Wood", 7);
    wood->itemWeight = 1.5f;
    wood->itemAttributes->emplace_back("Fuel", 3);
    put(grid, 8, "Stone", 2);
    grid.updateItemList();
    world().step();
    grid.updateDataBaseStroage();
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
    for (const Case& c : cases) {
        store().setString("DataInventory0", c.text);
        Inventory& grid = bag();
        EXPECT_EQ(contents(grid), "-, -, -, -, -, -, -, -, -");
        advance(0.5f);
        EXPECT_EQ(contents(grid), "Wood 7, Stone 2, -, -, -, -, -, -, -") << c.name;
        EXPECT_EQ(store().getString("DataInventory0"), c.text) << "a rebuild does not write back";
        EXPECT_FALSE(grid.isFetch);
        world().destroyImmediate(grid.object());
    }
}

TEST_F(SavedInventory, StackAddedBeforeTheRebuildJoinsTheSavedBagInsteadOfReplacingIt) {
    // The gameplay scene gives its start-up apple while the bag still waits for its rebuild.
    store().setString("DataInventory0", R"({"Items":[{"itemID":45,"itemValue":9},{"itemID":43,"itemValue":2}]})");
    Inventory& grid = bag();
    ASSERT_EQ(grid.addWithMerge(36, 1), Inventory::AddOutcome::Placed);
    EXPECT_NE(store().getString("DataInventory0").find("\"itemID\":45"), std::string::npos)
        << "the saved bag is not overwritten before it was read back";
    advance(0.5f);
    EXPECT_EQ(contents(grid), "Apple 1, Wood 9, Stone 2, -, -, -, -, -, -");
    const std::string saved = store().getString("DataInventory0");
    for (const char* id : {"\"itemID\":36", "\"itemID\":45", "\"itemID\":43"}) {
        EXPECT_NE(saved.find(id), std::string::npos) << id << " in " << saved;
    }
}

TEST_F(SavedInventory, CountAboveTheCurrentLimitComesBackAsOne) {
    store().setString("DataInventory0", R"({"Items":[{"itemID":45,"itemValue":60},{"itemID":43,"itemValue":50}]})");
    Inventory& grid = bag(2, 1);
    advance(0.5f);
    EXPECT_EQ(contents(grid), "Wood 1, Stone 50");
}

TEST_F(SavedInventory, EmptyBagRoundTrips) {
    Inventory& grid = panel(2, 1);
    grid.updateDataBaseStroage();
    EXPECT_EQ(store().getString("DataInventory0"), R"({"Items":[]})");
    grid.ReturnInventoryData();
    EXPECT_TRUE(grid.LoadInventoryList.empty());
}

TEST_F(SavedInventory, EachSaveSlotHasItsOwnValue) {
    Inventory& grid = panel(2, 1);
    fill(grid, "Wood 3");
    MainMenuController::slotvalue = 1;
    grid.updateDataBaseStroage();
    MainMenuController::slotvalue = 2;
    grid.ItemsInInventory[0]->itemValue = 4;
    grid.updateDataBaseStroage();
    EXPECT_NE(store().getString("DataInventory1").find("\"itemValue\":3"), std::string::npos);
    EXPECT_NE(store().getString("DataInventory2").find("\"itemValue\":4"), std::string::npos);
    EXPECT_FALSE(store().hasKey("DataInventory0"));
}

// Damaged text never crashes the game and is never dropped silently: one error names the key,
// the raw text is kept aside, and the bag starts with what could be read.
TEST_F(SavedInventory, DamagedValueIsKeptAsideAndWhatCanBeReadIsLoaded) {
    struct Case {
        const char* name;
        const char* text;
        const char* loaded;
    };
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
    std::size_t keptBefore = 0;
    for (const Case& c : cases) {
        Inventory& grid = panel(3, 1);
        store().setString("DataInventory0", c.text);
        dw::log::ScopedCapture log;
        grid.FetchFromdata();
        EXPECT_EQ(contents(grid), c.loaded) << c.name;

        const auto errors = log.linesAt(dw::log::Level::Error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find("DataInventory0"), std::string::npos) << errors[0];
        const auto kept = filesIn(recovered());
        ASSERT_EQ(kept.size(), keptBefore + 1) << c.name;
        ++keptBefore;
        bool found = false;
        for (const auto& file : kept) {
            found = found || (file.filename().string().rfind("DataInventory0-", 0) == 0 && readFile(file) == c.text &&
                              errors[0].find(file.string()) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.name << ": the raw text is in the file the error names";
        world().destroyImmediate(grid.object());
    }
}

// Nested tens of thousands deep, a stack once crashed every start of play (printing it again
// for the salvage ran off the stack). It is damaged data like any other.
TEST_F(SavedInventory, AStackNestedTooDeepIsDamagedNotACrash) {
    const std::string text = R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemIcon":)" +
                             std::string(70000, '[') + std::string(70000, ']') + "}]}";
    Inventory& grid = panel(3, 1);
    store().setString("DataInventory0", text);
    dw::log::ScopedCapture log;
    grid.FetchFromdata();
    EXPECT_EQ(contents(grid), "Wood 3, -, -");
    const auto errors = log.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Items[1]: nested deeper than"), std::string::npos) << errors[0].substr(0, 300);
    const auto kept = filesIn(recovered());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), text);
}

TEST_F(SavedInventory, WithoutADataFolderTheErrorCarriesTheText) {
    DataStorage::setPersistentDataFolder({});
    Inventory& grid = panel(2, 1);
    store().setString("DataInventory0", "{broken");
    dw::log::ScopedCapture log;
    grid.ReturnInventoryData();
    const auto errors = log.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("{broken"), std::string::npos);
}

TEST_F(SavedInventory, StacksThatFindNoSlotOnRebuildAreKeptAside) {
    store().setString("DataInventory0", R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]})");
    Inventory& grid = panel(1, 1);
    dw::log::ScopedCapture log;
    grid.FetchFromdata();
    EXPECT_EQ(contents(grid), "Wood 3");
    ASSERT_EQ(log.linesAt(dw::log::Level::Error).size(), 1u);
    const auto kept = filesIn(recovered());
    ASSERT_EQ(kept.size(), 1u);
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
    grid.ReturnStorageData();
    ASSERT_EQ(grid.LoadStorageList.size(), 2u);
    EXPECT_EQ(grid.LoadStorageList[0]->itemID, 43);
    EXPECT_EQ(grid.LoadStorageList[0]->itemValue, 4);
    EXPECT_TRUE(grid.LoadInventoryList.empty());
}

TEST_F(SavedInventory, ShownPanelsAreRefilledAndWrittenTogether) {
    Inventory& grid = panel(2, 1, "MainInventory", "Panel - Inventory(Clone)");
    Inventory& box = panel(2, 1, "Panel", "Panel - Storage");
    fill(grid, "Wood 2");
    fill(box, "-, Stone 5");
    grid.InventoryPannel = &grid.object();
    grid.StoragePannel = &box.object();
    grid.PlayerStorageUpdateList();
    EXPECT_NE(store().getString("DataInventory0").find("\"itemID\":45"), std::string::npos);
    EXPECT_NE(store().getString("DataStorage0").find("\"itemID\":43"), std::string::npos);

    box.object().setActive(false);
    store().deleteKey("DataStorage0");
    grid.PlayerStorageUpdateList();
    EXPECT_FALSE(store().hasKey("DataStorage0")) << "a hidden storage panel is not written";
}

TEST_F(SavedInventory, ControllerSavesTheBagAfterAChange) {
    Inventory& grid = panel(3, 1);
    GameController& gc = controller(grid);
    fill(grid, "Wood 2, -, Apple 1");
    gc.UpdateInventoryUser();
    auto back = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1]->itemName, "Apple");
}

TEST_F(SavedInventory, EveryWriteIsFlushedAtOnce) {
    FlushRecorder recorder;
    dw::setActivePreferenceStore(&recorder);
    Inventory& grid = panel(2, 1);
    GameController& gc = controller(grid);
    fill(grid, "Wood 2");
    grid.updateDataBaseStroage();
    grid.SaveStorageData();
    gc.SaveInventoryData();
    grid.addWithMerge(45, 1);
    EXPECT_EQ(recorder.flushedAfter,
              (std::vector<std::string>{"DataInventory0", "DataStorage0", "DataInventory0", "DataInventory0"}));
    dw::setActivePreferenceStore(&store());
}
