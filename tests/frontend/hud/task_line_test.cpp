// The task line reads each goal the way its task tests it, and never past the target.
#include "frontend/hud/task_line.h"

#include <gtest/gtest.h>

#include "gameplay/game_controller.h"
#include "inventory/item.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"

namespace frontend::hud {
namespace {

// Makes a stack of the given name and size. The ID is 1 for all of them, so only the name tells
// apples from rope.
std::shared_ptr<Item> stack(const char* name, int count) {
    auto item = std::make_shared<Item>();
    item->itemName = name;
    item->itemID = 1;
    item->itemValue = count;
    return item;
}

TEST(TaskLineTest, EachGoalCountsWhatItsTaskTests) {
    auto store = dw::PreferenceStore::openInMemory();
    dw::setActivePreferenceStore(store.get());
    // Chooses the slot first, because SlotKeys adds its number to the key names written below.
    MainMenuController::slotvalue = 1;
    GameController::MissionCountTree = 2;
    GameController::MissionCountStone = 7;
    persistence::SlotKeys::setInt("AllCounter", 3);
    persistence::SlotKeys::setString("Campfire", "Done");
    const std::vector<std::shared_ptr<Item>> bag = {stack("Apple", 8), stack("Apple", 9), stack("Rope", 2), stack("Rope", 2)};
    // A goal holds the task number, the way of counting, an item name, a stored key and the
    // target. "stack" takes the largest single stack and "items" adds them up, so two ropes and
    // two ropes make 4. "rocks" has 7 and "counter" has 3, but they stop at their targets 3 and 2.
    // "built" is 1 only when its key reads as done, and Storagebox was never stored.
    const struct {
        TaskGoal goal;
        int progress;
    } cases[] = {
        {{5, "trees", "", "", 3}, 2},
        {{10, "rocks", "", "", 3}, 3},  // never past the target
        {{7, "stack", "Apple", "", 20}, 9},  // one stack: two of 8 and 9 never make 17
        {{9, "items", "Rope", "", 5}, 4},
        {{13, "counter", "", "", 2}, 2},
        {{12, "built", "", "Campfire", 1}, 1},
        {{11, "built", "", "Storagebox", 1}, 0},
        {{3, "stack", "Coconut", "", 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal.count + " " + c.goal.item + c.goal.key);
        EXPECT_EQ(taskProgress(c.goal, bag), c.progress);
    }
    // The counts and the slot are static and would carry over into later tests.
    GameController::MissionCountTree = 0;
    GameController::MissionCountStone = 0;
    MainMenuController::slotvalue = 0;
    dw::setActivePreferenceStore(nullptr);
}

TEST(TaskLineTest, TheLineIsTheTaskAndHowFarItHasCome) {
    const std::vector<TaskGoal> goals = {{8, "trees", "", "", 5}};
    EXPECT_EQ(taskLine("Cut 5 Trees.", taskGoal(goals, 8), 3), "Cut 5 Trees. 3/5");
    // No goal is listed for task 4, so the line is the bare text without a count.
    EXPECT_EQ(taskLine("Go to the Island", taskGoal(goals, 4), 0), "Go to the Island");
}

} // namespace
} // namespace frontend::hud
