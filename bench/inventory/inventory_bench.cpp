// The bag against its targets: add with merge into a full 25-slot bag (<= 5 us), saving a
// 25-stack bag (refill, serialise, store: <= 100 us), and rebuilding it from its saved value.
// The store is the in-memory one, so a flush costs nothing here; the durable flush of the file
// store is measured by the preference store's own benchmark.
#include "gameplay/game_controller.h"
#include "inventory/class_values.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_builder.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A world with a canvas and one shown 5 x 5 bag on the game's item database, every slot holding
// a stack of a different resource kind where the database has enough of them.
class FullBag {
public:
    FullBag() : m_store(dw::PreferenceStore::openInMemory()) {
        dw::setActivePreferenceStore(m_store.get());
        dw::log::setEnabled(false);
        inventory::resetClassValues();
        dw::SceneObject& canvas = inventory::buildCanvas(m_world);
        inventory::PanelSettings settings;
        settings.name = "Panel - Inventory(Clone)";
        m_bag = &inventory::buildPanel(m_world, &canvas, settings);
        m_bag->object().setActive(true);
        persistence::SlotKeys::setInt("Mission", 12);
        fill();
    }
    ~FullBag() {
        dw::log::setEnabled(true);
        dw::setActivePreferenceStore(nullptr);
    }

    Inventory& bag() { return *m_bag; }
    dw::World& world() { return m_world; }

    // 25 stacks of 10: the database's stackable kinds in turn.
    void fill() {
        std::vector<std::int32_t> ids;
        for (const auto& item : m_bag->itemDatabase->itemList) {
            if (item->maxStack > 1) ids.push_back(item->itemID);
        }
        const auto slots = m_bag->slots();
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i]->childCount() > 0) m_world.destroyImmediate(*slots[i]->child(0));
            auto stack = m_bag->itemDatabase->getItemByID(ids[i % ids.size()]);
            stack->itemValue = 10;
            dw::SceneObject& itemObject = m_world.instantiate(m_bag->itemTemplate, slots[i]);
            itemObject.getComponent<ItemOnObject>()->item = stack;
        }
        m_bag->updateItemList();
    }

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
    dw::World m_world;
    Inventory* m_bag = nullptr;
};

// The merge goes into the last stack, so the whole bag is walked first; the add then
// refreshes the counts, runs the mission goals and saves the bag.
void BM_AddWithMergeIntoFullBag(benchmark::State& state) {
    FullBag bag;
    const std::int32_t id = bag.bag().ItemsInInventory.back()->itemID;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag.bag().addWithMerge(id, 1));
        if (bag.bag().ItemsInInventory.back()->itemValue > 900) bag.bag().ItemsInInventory.back()->itemValue = 10;
    }
}
BENCHMARK(BM_AddWithMergeIntoFullBag);

// No stack can take the amount and every slot is taken: the refusal (the notice is the
// controller's and not part of this).
void BM_AddRefusedByFullBag(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag.bag().addWithMerge(45, 5000));
    }
}
BENCHMARK(BM_AddRefusedByFullBag);

// The merge test alone, without the save that follows it.
void BM_MergeTestOnFullBag(benchmark::State& state) {
    FullBag bag;
    const std::int32_t id = bag.bag().ItemsInInventory.back()->itemID;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bag.bag().checkIfItem_Exist(id, 1));
    }
}
BENCHMARK(BM_MergeTestOnFullBag);

void BM_SaveFullBag(benchmark::State& state) {
    FullBag bag;
    for (auto _ : state) {
        bag.bag().updateDataBaseStroage();
    }
    state.SetLabel(std::to_string(dw::prefs().getString(persistence::slotKey("DataInventory")).size()) + " bytes");
}
BENCHMARK(BM_SaveFullBag);

// Reading the saved value and placing its 25 stacks in the emptied bag.
void BM_RebuildFullBag(benchmark::State& state) {
    FullBag bag;
    bag.bag().updateDataBaseStroage();
    for (auto _ : state) {
        state.PauseTiming();
        for (dw::SceneObject* slot : bag.bag().slots()) {
            if (slot->childCount() > 0) bag.world().destroyImmediate(*slot->child(0));
        }
        state.ResumeTiming();
        bag.bag().FetchFromdata();
    }
    if (bag.bag().getItemList().size() != 25) state.SkipWithError("the rebuild did not place all 25 stacks");
}
BENCHMARK(BM_RebuildFullBag);

} // namespace

BENCHMARK_MAIN();
