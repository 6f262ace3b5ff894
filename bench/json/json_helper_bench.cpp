// JsonHelper round trip of a full bag: 25 stacks shaped like the saved inventory's items.
// Target: 50 us or less each way.
//
// The record serialiser runs on RapidJSON (its event reader splits the text into tokens, its
// writer lays the text out). The other library the game has, nlohmann/json, was measured for
// the same job and is kept here as the reference it lost to: its event parser alone, doing
// nothing with what it reads, takes half again the whole RapidJSON read, and its only writer
// goes through a document. Figures on the development machine (best of 15, release build):
//   RapidJSON:  write 14 us, read 29 us
//   nlohmann:   write through a document 60-68 us (and floats come out as doubles, 0.1f as
//               0.10000000149011612); read: its event parser alone 45 us, with the tokens
//               collected for the record reader 67 us
//   the hand-written reader and writer they replaced: write 11 us, read 14 us

#include "persistence/json_helper.h"
#include "platform/json/object_reference.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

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

// nlohmann's writer needs the bag as a document first.
void BM_NlohmannDocumentWrite25Items(benchmark::State& state) {
    const std::vector<BenchItem> bag = fullBag();
    for (auto _ : state) {
        nlohmann::ordered_json items = nlohmann::ordered_json::array();
        for (const BenchItem& item : bag) {
            nlohmann::ordered_json attributes = nlohmann::ordered_json::array();
            for (const BenchAttribute& attribute : item.itemAttributes) {
                attributes.push_back({{"attributeName", attribute.attributeName},
                                      {"attributeValue", attribute.attributeValue}});
            }
            items.push_back({{"itemName", item.itemName},
                             {"itemID", item.itemID},
                             {"itemDesc", item.itemDesc},
                             {"itemIcon", {{"instanceID", 0}}},
                             {"itemModel", {{"instanceID", 0}}},
                             {"itemValue", item.itemValue},
                             {"itemType", static_cast<std::int32_t>(item.itemType)},
                             {"itemWeight", item.itemWeight},
                             {"maxStack", item.maxStack},
                             {"indexItemInList", item.indexItemInList},
                             {"rarity", item.rarity},
                             {"itemAttributes", std::move(attributes)}});
        }
        nlohmann::ordered_json root;
        root["Items"] = std::move(items);
        std::string text = root.dump();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_NlohmannDocumentWrite25Items)->Unit(benchmark::kMicrosecond);

// A lower bound for any reader on nlohmann's event parser: the events are counted, not kept.
struct CountingEvents : nlohmann::json_sax<nlohmann::json> {
    std::size_t events = 0;
    bool null() override { return ++events; }
    bool boolean(bool) override { return ++events; }
    bool number_integer(number_integer_t) override { return ++events; }
    bool number_unsigned(number_unsigned_t) override { return ++events; }
    bool number_float(number_float_t, const string_t&) override { return ++events; }
    bool string(string_t&) override { return ++events; }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return ++events; }
    bool key(string_t&) override { return ++events; }
    bool end_object() override { return ++events; }
    bool start_array(std::size_t) override { return ++events; }
    bool end_array() override { return ++events; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

void BM_NlohmannEventParserAlone25Items(benchmark::State& state) {
    const std::string text = JsonHelper::ToJson(fullBag());
    for (auto _ : state) {
        CountingEvents events;
        if (!nlohmann::json::sax_parse(text, &events)) {
            state.SkipWithError("parse failed");
            break;
        }
        benchmark::DoNotOptimize(events.events);
    }
}
BENCHMARK(BM_NlohmannEventParserAlone25Items)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
