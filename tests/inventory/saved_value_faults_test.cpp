// Saved values the game cannot take as they are: too many units for a stack, a number instead
// of text, nesting deep enough to exhaust a parser, no item database. Nothing is lost, and each
// says what it did.
#include "inventory_fixture.h"

#include "inventory/saved_stacks.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"


namespace {

class SavedValueFaults : public InventoryTest {
protected:
    // The bag as the gameplay scene has it: rebuilt from the saved value half a second after it
    // wakes.
    Inventory& rebuiltBag(int width, int height = 1) {
        Inventory& grid = panel(width, height, "MainInventory", "Panel - Inventory(Clone)", true);
        advance(0.5f);
        return grid;
    }
    std::filesystem::path recovered() const { return dataDir() / "recovered"; }
};

// 60 Wood where a stack now holds 50: what fits comes back in full stacks, the rest in further
// stacks where there is room and in the recovered copy where there is none, and a line says so.
TEST_F(SavedValueFaults, ACountAboveTheLimitIsKeptWhole) {
    const char* saved = R"({"Items":[{"itemID":45,"itemValue":60},{"itemID":43,"itemValue":50}]})";
    struct Case {
        int slots;
        const char* loaded;
        bool keptAside;
    };
    for (const Case& c : {Case{3, "Wood 50, Wood 10, Stone 50", false}, Case{2, "Wood 50, Wood 10", true}}) {
        SCOPED_TRACE(c.slots);
        store().setString("DataInventory0", saved);
        std::filesystem::remove_all(recovered());
        dw::log::ScopedCapture log;
        Inventory& grid = rebuiltBag(c.slots);
        EXPECT_EQ(contents(grid), c.loaded);
        const auto warnings = log.linesAt(dw::log::Level::Warn);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("60 Wood is more than one stack holds (50): kept as 2 stacks"), std::string::npos)
            << warnings[0];
        const auto kept = filesIn(recovered());
        ASSERT_EQ(kept.size(), c.keptAside ? 1u : 0u);
        if (c.keptAside) {
            const auto back = SavedStacks::read("check", readFile(kept[0]), nullptr);
            ASSERT_EQ(back.size(), 1u);
            EXPECT_EQ(back[0]->itemValue, 50);
        }
        world().step();
        const auto written = SavedStacks::read("check", store().getString("DataInventory0"), nullptr);
        EXPECT_EQ(written.size(), static_cast<std::size_t>(c.slots)) << "the value is written again as it now is";
        world().destroyImmediate(grid.object());
    }
}

TEST_F(SavedValueFaults, AValueStoredAsANumberIsKeptAsItsTextAndSaidSo) {
    store().setInt("DataInventory0", 42);
    dw::log::ScopedCapture log;
    Inventory& grid = rebuiltBag(2);
    EXPECT_EQ(contents(grid), "-, -");
    const auto errors = log.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("holds the number 42"), std::string::npos) << errors[0];
    const auto kept = filesIn(recovered());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readFile(kept[0]), "42");
    EXPECT_NE(errors[0].find(kept[0].string()), std::string::npos);
}

// A value nested far deeper than any saved list of stacks is damaged where it is too deep: kept
// aside, never parsed or printed past the limit, and the game starts with what could be read.
TEST_F(SavedValueFaults, AValueNestedTooDeepIsDamagedNotACrash) {
    struct Case {
        std::string text;
        const char* loaded;
    };
    const Case cases[] = {
        {R"({"Items":[{"itemID":45,"itemAttributes":)" + std::string(70000, '[') + "]}]}", "-, -, -"},
        {std::string(70000, '{'), "-, -, -"},
        {R"({"Items":[{"itemID":43,"itemValue":2},)" + std::string(70000, '[') + std::string(70000, ']') + "]}",
         "Stone 2, -, -"},
    };
    for (const Case& c : cases) {
        store().setString("DataInventory0", c.text);
        std::filesystem::remove_all(recovered());
        dw::log::ScopedCapture log;
        Inventory& grid = rebuiltBag(3);
        EXPECT_EQ(contents(grid), c.loaded);
        ASSERT_EQ(log.linesAt(dw::log::Level::Error).size(), 1u);
        const auto kept = filesIn(recovered());
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readFile(kept[0]), c.text);
        world().destroyImmediate(grid.object());
    }
}

TEST_F(SavedValueFaults, AMissingItemDatabaseIsSaidOnceAndTheSavedValuesStayAsTheyAre) {
    const std::filesystem::path empty = dataDir() / "no-assets";
    std::filesystem::create_directories(empty);
    world().resources().setRoot(empty);
    const std::string saved = R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]})";
    store().setString("DataInventory0", saved);
    dw::log::ScopedCapture log;
    for (int i = 0; i < 3; ++i) {
        Inventory& grid = panel(1, 1, "MainInventory", "Panel - Inventory(Clone)", true);
        grid.itemDatabase = nullptr;
        advance(0.5f);
        world().destroyImmediate(grid.object());
    }
    std::size_t said = 0;
    for (const auto& line : log.linesAt(dw::log::Level::Error)) {
        said += line.find("item database") != std::string::npos ? 1 : 0;
        EXPECT_EQ(line.find("free slot"), std::string::npos) << line;
    }
    EXPECT_EQ(said, 1u);
    EXPECT_EQ(store().getString("DataInventory0"), saved);
    EXPECT_TRUE(filesIn(recovered()).empty());
}

} // namespace
