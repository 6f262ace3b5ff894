// The story missions 0 to 25 as data: the texts of the task panel, the crafting buttons each
// opens and the goal each counts.
#include "gameplay/mission_table.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <memory>

#include "gameplay/content_reader.h"
#include "gameplay/game_controller_crafting_recipes.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"

namespace gameplay {

namespace {

// The only goal kinds the data may use. choice gives a position in this list, and the text found
// there is what goalOfKind later compares. A new kind that counts nothing must also be excluded
// from counted in readGoal.
const std::vector<std::string_view> kGoalKinds = {"boatTrip", "rescue", "endPoint", "trees",  "rocks",
                                                  "stack",    "items",  "kills",    "tanned", "built"};

// Reads one goal and checks that the fields its kind depends on are there, so that the code
// testing goals need not check them again.
MissionGoal readGoal(const ContentNode& node) {
    MissionGoal goal;
    goal.count = std::string(kGoalKinds[node.at("count").choice(kGoalKinds)]);
    // A target left out reads as 0, which the opening kinds may keep; for a counted kind the check
    // below refuses it.
    goal.target = node.wholeOr("target", 0, 0, 100000);
    if (node.has("item")) goal.item = node.at("item").text();
    if (node.has("key")) goal.key = node.at("key").text();
    const bool counted = goal.count != "boatTrip" && goal.count != "rescue" && goal.count != "endPoint";
    if (counted && goal.target < 1) node.refuse("a counted goal needs a target of 1 or more");
    // Trees, rocks and tanned goals need no item, since their kind alone says what is counted.
    if ((goal.count == "stack" || goal.count == "items" || goal.count == "kills") && goal.item.empty()) {
        node.refuse("a " + goal.count + " goal names the item it counts");
    }
    if (goal.count == "built" && goal.key.empty()) node.refuse("a built goal names the slot key it waits for");
    return goal;
}

} // namespace

// Mission 0 gives nullptr here although goal(0) finds its goal. The size is cast to a signed type
// so that it compares correctly with the mission number. The pointer leads into the vector and
// holds only while the table is unchanged.
const MissionEntry* MissionTable::entry(std::int32_t mission) const {
    if (mission < 1 || mission >= static_cast<std::int32_t>(missions.size())) return nullptr;
    return &missions[static_cast<std::size_t>(mission)];
}

// Unlike entry, this accepts mission 0. In an empty table every number is out of range, so all
// lookups give nullptr.
const MissionGoal* MissionTable::goal(std::int32_t mission) const {
    if (mission < 0 || mission >= static_cast<std::int32_t>(missions.size())) return nullptr;
    return &missions[static_cast<std::size_t>(mission)].goal;
}

// A mission outside the story and a goal of another kind both give nullptr, so callers need a
// single test.
const MissionGoal* MissionTable::goalOfKind(std::int32_t mission, std::string_view count) const {
    const MissionGoal* found = goal(mission);
    return found && found->count == count ? found : nullptr;
}

// Everything is read into a local table and moved to out only when the whole file passed, so a
// failed load leaves out as it was.
bool loadAsset(const nlohmann::json& in, MissionTable& out, std::string& whyNot) {
    MissionTable table;
    const bool ok = readContent(in, whyNot, [&](const ContentNode& top) {
        const std::vector<ContentNode> entries = top.at("missions").elements();
        // Together with the order check in the loop, this guarantees that a mission's number is
        // its index, which entry and goal rely on. An entry at index 3 that calls itself mission 4
        // is refused.
        if (entries.size() != static_cast<std::size_t>(kMissionCount)) {
            top.at("missions").refuse(fmt::format("expected {} missions (0 to {}), found {}", kMissionCount,
                                                  kLastMission, entries.size()));
        }
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const ContentNode& node = entries[i];
            MissionEntry entry;
            entry.mission = node.at("mission").whole(0, kLastMission);
            if (entry.mission != static_cast<std::int32_t>(i)) {
                node.at("mission").refuse(fmt::format("is {}, expected {} (missions are listed in order)",
                                                      entry.mission, i));
            }
            entry.button = node.at("button").text(true);
            entry.description = node.at("description").text(true);
            // Mission 0 may leave both texts empty, as entry never returns it.
            if (entry.mission > 0 && (entry.button.empty() || entry.description.empty())) {
                node.refuse("a story mission needs its button text and description");
            }
            entry.craftButtons = node.at("craftButtons").whole(-1, 100);
            entry.goal = readGoal(node.at("goal"));
            if (node.has("needs")) entry.needs = node.at("needs").texts();
            table.missions.push_back(std::move(entry));
        }
    });
    if (ok) out = std::move(table);
    return ok;
}

const MissionTable& missionTable(dw::World& world) {
    if (std::shared_ptr<MissionTable> table = world.resources().load<MissionTable>("Missions")) {
        return *table;
    }
    // Static, so the reference returned stays valid after the call.
    static const MissionTable kEmpty;
    dw::log::error("missions: assets/Missions.json could not be read; the missions show no text and count nothing");
    return kEmpty;
}

// Collects every fault instead of stopping at the first, so one run shows all that must be
// corrected in the data.
std::vector<std::string> missionRecipeFaults(const MissionTable& table, const RecipeBook& recipes) {
    std::vector<std::string> faults;
    const std::vector<const Recipe*> order = recipes.buttonOrder();
    for (const MissionEntry& entry : table.missions) {
        // A negative craftButtons opens the whole list, so for such a mission only an unknown
        // recipe name can be a fault.
        const std::size_t open = entry.craftButtons < 0 ? order.size() : static_cast<std::size_t>(entry.craftButtons);
        for (const std::string& need : entry.needs) {
            // The position is needed as well as the match, because buttons open from the front of
            // the list. With craftButtons at 5, positions 0 to 4 are open; a recipe at position 5
            // is reported as button 6, counted from 1 for the reader.
            const auto at = std::find_if(order.begin(), order.end(), [&](const Recipe* r) { return r->name == need; });
            if (at == order.end()) {
                faults.push_back(fmt::format("Missions: mission {} needs \"{}\", which Recipes does not hold",
                                             entry.mission, need));
            } else if (static_cast<std::size_t>(at - order.begin()) >= open) {
                faults.push_back(fmt::format("Missions: mission {} needs \"{}\" (recipe button {}) but opens only {}",
                                             entry.mission, need, at - order.begin() + 1, open));
            }
        }
    }
    return faults;
}

// The view points into the table's own text, so it must not outlive the table. In a loaded table
// an empty result means no "kills" goal, since readGoal refuses one without an item.
std::string_view huntedAnimal(const MissionTable& table, std::int32_t mission) {
    const MissionGoal* goal = table.goalOfKind(mission, "kills");
    return goal ? std::string_view(goal->item) : std::string_view();
}

} // namespace gameplay
