// The bag against its targets: add with merge into a full 25-slot bag (<= 5 us), and saving
// every changed panel at the frame end (the bag, the storage box and the equipment, each changed:
// <= 100 us). Also the frame end with nothing changed, which every frame pays, and rebuilding
// the bag from its saved value. The store is the in-memory one: the commit itself is measured by
// the preference store's own benchmark.
#include "inventory/class_values.h"
#include "inventory/hud/inventory_hud_builder.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "inventory/player/equipment_system.h"
#include "inventory/saved_values.h"
#include "inventory/storage/storage_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The gameplay interface's panels on the game's item database: a 5 x 5 bag with a stack in every
// slot (the stackable kinds in turn), a storage box holding 25 stacks, and the equipment panel
// wearing a piece in every slot the database has a piece for.
class FullPanels {
public:
    FullPanels() : m_store(dw::PreferenceStore::openInMemory()) {
        dw::setActivePreferenceStore(m_store.get());
        dw::log::setEnabled(false);
        inventory::resetClassValues();
        persistence::SlotKeys::setInt("Mission", 12);
        // As in the game: the store commits at every frame end, the saved panels just before.
        m_world.addFrameEndHook([] { dw::prefs().commitFrame(); });
        inventory::setHost(&m_host);
        inventory::HudSettings settings;
        settings.bagWidth = 5;
        settings.bagHeight = 5;
        {
            dw::World::ConstructionScope scope(m_world);
            m_hud = inventory::buildInventoryHud(m_world, nullptr, settings);
            dw::SceneObject& player = m_world.createObject("Player");
            player.setTag("Player");
            dw::SceneObject& box = m_world.createObject("StorageBox");
            m_box = &inventory::addStorageBox(box, m_hud, settings);
        }
        m_host.bag = &bag().object();
        m_world.step();
        bag().ensureRebuilt();
        bag().object().setActive(true);
        const auto& database = bag().itemDatabase->itemList;
        std::vector<std::int32_t> ids;
        for (const auto& item : database) {
            if (item->maxStack > 1) ids.push_back(item->itemID);
        }
        const auto slots = bag().slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            put(bag(), *slots[i], ids[i % ids.size()], 10);
        }
        for (std::size_t i = 0; i < 25; ++i) {
            auto stack = bag().itemDatabase->getItemByID(ids[(i + 3) % ids.size()]);
            stack->itemValue = 20;
            m_box->storageItems.push_back(stack);
        }
        auto* categories = m_hud.equipment->object().getComponent<EquipmentSystem>();
        const auto gear = m_hud.equipment->slots();
        for (std::size_t i = 0; i < gear.size(); ++i) {
            for (const auto& item : database) {
                if (item->itemType == categories->itemTypeOfSlots[i]) {
                    put(*m_hud.equipment, *gear[i], item->itemID, 1);
                    break;
                }
            }
        }
        bag().updateItemList();
        m_world.step();  // the first frame end writes all three
    }
    ~FullPanels() {
        inventory::setHost(nullptr);
        dw::log::setEnabled(true);
        dw::setActivePreferenceStore(nullptr);
    }

    Inventory& bag() { return *m_hud.bag; }
    Inventory& equipment() { return *m_hud.equipment; }
    StorageInventory& box() { return *m_box; }
    dw::World& world() { return m_world; }

private:
    void put(Inventory& grid, dw::SceneObject& slot, std::int32_t id, std::int32_t count) {
        auto stack = grid.itemDatabase->getItemByID(id);
        stack->itemValue = count;
        dw::SceneObject& itemObject = m_world.instantiate(grid.itemTemplate, &slot);
        itemObject.getComponent<ItemOnObject>()->item = stack;
    }

    // The scene's side, as the gameplay controller answers it: only where the bag is matters here.
    struct Host : inventory::InventoryHost {
        dw::SceneObject* bag = nullptr;
        dw::SceneObject* bagPanel() const override { return bag; }
        dw::SceneObject* playerObject() const override { return nullptr; }
        void bagChanged(const std::vector<std::shared_ptr<Item>>&) override {}
        void inventoryFull() override {}
        void playButtonSound() override {}
        void stackSelected(const std::shared_ptr<Item>&, dw::SceneObject&) override {}
        void hideSplitAndDrop() override {}
        void hideInventoryButtons() override {}
        void showTutorialArrows(bool, bool) override {}
        bool pickingUp() const override { return false; }
        void showItemHelp(std::string_view) override {}
        bool eat(const Item&) override { return false; }
        dw::SceneObject* placeOnGround(std::shared_ptr<Item>, const glm::vec3&) override { return nullptr; }
    };

    std::unique_ptr<dw::PreferenceStore> m_store;
    Host m_host;
    dw::World m_world;
    inventory::InventoryHud m_hud;
    StorageInventory* m_box = nullptr;
};

// The merge goes into the last stack, so the whole bag is walked first; the add then refreshes
// the counts. Saving is the frame end's business, measured below.
void BM_AddWithMergeIntoFullBag(benchmark::State& state) {
    FullPanels panels;
    Inventory& bag = panels.bag();
    const std::int32_t id = bag.ItemsInInventory.back()->itemID;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag.addWithMerge(id, 1));
        if (bag.ItemsInInventory.back()->itemValue > 900) bag.ItemsInInventory.back()->itemValue = 10;
    }
    state.counters["target_us"] = 5;
}
BENCHMARK(BM_AddWithMergeIntoFullBag)->Unit(benchmark::kMicrosecond);

// No stack can take the amount and every slot is taken: the refusal.
void BM_AddRefusedByFullBag(benchmark::State& state) {
    FullPanels panels;
    for (auto _ : state) {
        benchmark::DoNotOptimize(panels.bag().addWithMerge(45, 5000));
    }
}
BENCHMARK(BM_AddRefusedByFullBag)->Unit(benchmark::kMicrosecond);

// The frame end with every saved panel changed: the bag (25 stacks), the storage box (25) and the
// equipment (8) are each written again, with the hotbar's mirrors settled and the bag's change
// announced first.
void BM_SaveAllChangedPanelsAtFrameEnd(benchmark::State& state) {
    FullPanels panels;
    std::int32_t tick = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++tick;
        panels.bag().ItemsInInventory.front()->itemValue = 10 + tick % 2;
        panels.box().storageItems.front()->itemValue = 20 + tick % 2;
        panels.equipment().getItemList().front()->itemValue = 1 + tick % 2;
        state.ResumeTiming();
        inventory::SavedValues::writeChanged();
    }
    state.SetLabel(std::to_string(dw::prefs().getString(persistence::slotKey("DataInventory")).size() +
                                  dw::prefs().getString(persistence::slotKey("DataStorage")).size() +
                                  dw::prefs().getString(persistence::slotKey("DataEquipment")).size()) +
                   " bytes written");
    state.counters["target_us"] = 100;
}
BENCHMARK(BM_SaveAllChangedPanelsAtFrameEnd)->Unit(benchmark::kMicrosecond);

// What every frame pays when nothing changed: each saved panel compared with what it last wrote.
void BM_FrameEndWithNothingChanged(benchmark::State& state) {
    FullPanels panels;
    for (auto _ : state) {
        inventory::SavedValues::writeChanged();
    }
}
BENCHMARK(BM_FrameEndWithNothingChanged)->Unit(benchmark::kMicrosecond);

// Reading the saved value and placing its 25 stacks in the emptied bag.
void BM_RebuildFullBag(benchmark::State& state) {
    FullPanels panels;
    Inventory& bag = panels.bag();
    for (auto _ : state) {
        state.PauseTiming();
        for (dw::SceneObject* slot : bag.slots()) {
            if (slot->childCount() > 0) panels.world().destroyImmediate(*slot->child(0));
        }
        bag.FetchDataBaseStroage();
        state.ResumeTiming();
        bag.FetchFromdata();
    }
    if (bag.getItemList().size() != 25) {
        state.SkipWithError(("the rebuild placed " + std::to_string(bag.getItemList().size()) + " of 25 stacks; saved: " +
                             dw::prefs().getString(persistence::slotKey("DataInventory")).substr(0, 200))
                                .c_str());
    }
}
BENCHMARK(BM_RebuildFullBag)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
