/*
 * Turns a model's name into a mesh that is built once and then handed out again. On a miss
 * shared() finds the building function in the table of makers(), runs it and keeps the result;
 * sharedFar() works alike with a cache and a short table of its own. The two caches stay apart
 * because both use the same names, such as "Tree", for different meshes. names() takes its list
 * from makers(), so a model added to that table can be found and is listed too.
 */
#include "world/models/models.h"

#include <map>
#include <string>

namespace world::models {
namespace {

using Maker = Mesh (*)();

// Keys are case-sensitive views of string literals, which outlive the table. A plain function
// pointer cannot carry a default argument, so rock() is wrapped in a lambda that passes variant 0.
const std::map<std::string_view, Maker>& makers() {
    static const std::map<std::string_view, Maker> table = {
        {"Tree", tree},           {"Palm", palm},         {"Rock", [] { return rock(0); }}, {"Bush", bush},
        {"Rabbit", rabbit},       {"Deer", deer},         {"Crocodile", crocodile},         {"Wolf", wolf},
        {"StorageBox", storageBox}, {"Campfire", campfire}, {"Fire", fire},                 {"Shelter", shelter},
        {"TanningRack", tanningRack}, {"Boat", boat},     {"Player", player},               {"Partner", partner},
        {"FiberPlant", fibrePlant},   {"Beacon", beacon},  {"Chest", chest},
        {"HeldAxe", axe},             {"HeldPickAxe", pickAxe},               {"HeldKnife", knife},
        {"HeldBow", bow},  {"Rubble", rubble},
        {"Pickups/Apple", apple},             {"Pickups/Coconut", coconut},           {"Pickups/Fiber", fibre},
        {"Pickups/Leather", leather},         {"Pickups/Rawhide", rawhide},           {"Pickups/Metal", metal},
        {"Pickups/Rope", rope},               {"Pickups/Stone", stone},               {"Pickups/Thickclothes", thickClothes},
        {"Pickups/Wood", wood},               {"Pickups/Meat", meat},                 {"Pickups/CookedMeat", cookedMeat},
        {"Pickups/WoodBoard", woodBoard},     {"Pickups/Screw", screw},               {"Pickups/Bread", bread},
        {"Pickups/Healing Herb", healingHerb}, {"Pickups/Wooden Club", woodenClub},   {"Pickups/Leaf Hat", leafHat},
        {"Pickups/Bark Sandals", barkSandals}, {"Pickups/Hide Vest", hideVest},       {"Pickups/Hide Trousers", hideTrousers},
        {"Pickups/Shell Earrings", shellEarrings}, {"Pickups/Tooth Necklace", toothNecklace},
        {"Pickups/Coral Ring", coralRing},    {"Pickups/Leather Gloves", leatherGloves},
        {"Pickups/Fibre Pouch", fibrePouch},  {"Pickups/Small Backpack", smallBackpack},
        {"Pickups/Backpack", backpackItem},   {"Pickups/Large Backpack", largeBackpack},
        {"Pickups/Expedition Backpack", expeditionBackpack},
    };
    return table;
}

} // namespace

MeshHandle shared(std::string_view name) {
    // std::less<> lets find() compare a string_view with the stored strings without a temporary.
    // The keys are copies, so the caller's text need not live on.
    static std::map<std::string, MeshHandle, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const auto& table = makers();
    const auto maker = table.find(name);
    // An unknown name returns before the cache is touched and leaves no entry behind.
    if (maker == table.end()) return nullptr;
    MeshHandle mesh = std::make_shared<const Mesh>(maker->second());
    cache.emplace(std::string(name), mesh);
    return mesh;
}

MeshHandle sharedFar(std::string_view name) {
    static std::map<std::string, MeshHandle, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    static const std::map<std::string_view, Maker> table = {{"Tree", treeFar}, {"Palm", palmFar}, {"Bush", bushFar}, {"Rock", rockFar}};
    const auto maker = table.find(name);
    if (maker == table.end()) return nullptr;
    MeshHandle mesh = std::make_shared<const Mesh>(maker->second());
    cache.emplace(std::string(name), mesh);
    return mesh;
}

const std::vector<std::string_view>& names() {
    // Filled from a sorted map, so the order is by character, not that of the table: "Beacon"
    // comes first.
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> out;
        for (const auto& [name, maker] : makers()) out.push_back(name);
        return out;
    }();
    return list;
}

} // namespace world::models
