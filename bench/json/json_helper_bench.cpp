// JsonHelper round trip of a full bag: 25 stacks shaped like the saved inventory's items.
// Target: 50 us or less each way.

#include "persistence/json_helper.h"
#include "platform/json/object_reference.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

enum class BenchItemType : std::int32_t { None, Weapon, Consumable };

struct BenchAttribute {
    std::string attributeName;
    std::int32_t attributeValue = 0;
};
DW_RECORD(BenchAttribute, attributeName, attributeValue)

struct BenchItem {
    std::string itemName;
    std::int32_t itemID = 0;
    std::string itemDesc;
    dw::ObjectReference itemIcon;
    dw::ObjectReference itemModel;
    std::int32_t itemValue = 1;
    BenchItemType itemType = BenchItemType::None;
    float itemWeight = 0.0f;
    std::int32_t maxStack = 1;
    std::int32_t indexItemInList = 999;
    std::int32_t rarity = 0;
    std::vector<BenchAttribute> itemAttributes;
};
DW_RECORD(BenchItem, itemName, itemID, itemDesc, itemIcon, itemModel, itemValue, itemType,
          itemWeight, maxStack, indexItemInList, rarity, itemAttributes)

std::vector<BenchItem> fullBag() {
    const char* names[] = {"Wood", "Stone", "Fiber", "Metal", "Apple", "Coconut", "Rope",
                           "Leather", "Rawhide", "CookedMeat", "WoodBoard", "Screw", "Meat"};
    std::vector<BenchItem> bag;
    for (int i = 0; i < 25; ++i) {
        BenchItem item;
        item.itemName = names[i % 13];
        item.itemID = 36 + i % 13;
        item.itemDesc = "A useful thing found on the island, good for crafting and building.";
        item.itemIcon.resourcePath = "Icons/" + item.itemName;
        item.itemValue = 1 + i * 3;
        item.itemType = i % 3 == 0 ? BenchItemType::Consumable : BenchItemType::None;
        item.itemWeight = 0.1f * static_cast<float>(i + 1);
        item.maxStack = 50;
        item.indexItemInList = i;
        item.rarity = 40 + i;
        if (i % 2 == 0) {
            item.itemAttributes = {{"Health", 10}, {"Armor", 2}};
        }
        bag.push_back(item);
    }
    return bag;
}

void BM_ToJson25Items(benchmark::State& state) {
    const std::vector<BenchItem> bag = fullBag();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = JsonHelper::ToJson(bag);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ToJson25Items)->Unit(benchmark::kMicrosecond);

void BM_FromJson25Items(benchmark::State& state) {
    const std::string text = JsonHelper::ToJson(fullBag());
    for (auto _ : state) {
        auto items = JsonHelper::FromJson<BenchItem>(text);
        if (!items || items->size() != 25) {
            state.SkipWithError("round trip failed");
            break;
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_FromJson25Items)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
