/*
 * Builds the HUD's task line from the saved mission number, the mission table and the running
 * counts. The goals are copied out of the table once at start; after that a frame countdown
 * decides when refresh looks again. A refresh finds the mission's entry and goal, measures
 * progress with taskProgress, words it with taskLine, and touches the panel and text only where
 * they differ from the result.
 */
#include "frontend/hud/task_line.h"

#include <algorithm>
#include <memory>

#include "gameplay/game_controller.h"
#include "gameplay/mission_table.h"
#include "inventory/inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

namespace frontend::hud {
namespace {

// Frames between two looks at the task: a quarter of a second.
constexpr int kRefreshFrames = 15;

// The goals of the mission table, in the task line's own terms.
std::vector<TaskGoal> readGoals(const gameplay::MissionTable& table) {
    std::vector<TaskGoal> goals;
    // A mission with no real goal gets an entry too; taskLine leaves the numbers off when the
    // target is 0.
    for (const gameplay::MissionEntry& entry : table.missions) {
        TaskGoal goal;
        goal.mission = entry.mission;
        goal.count = entry.goal.count == "kills" || entry.goal.count == "tanned" ? "counter" : entry.goal.count;
        goal.item = entry.goal.item;
        goal.key = entry.goal.key;
        goal.target = entry.goal.target;
        goals.push_back(std::move(goal));
    }
    return goals;
}

} // namespace

std::optional<TaskGoal> taskGoal(const std::vector<TaskGoal>& goals, std::int32_t mission) {
    // The first goal with this mission number wins, so a later duplicate has no effect.
    for (const TaskGoal& goal : goals) {
        if (goal.mission == mission) return goal;
    }
    return std::nullopt;
}

std::int32_t taskProgress(const TaskGoal& goal, const std::vector<std::shared_ptr<Item>>& bag) {
    // Stays 0 for a count word that none of the branches knows.
    std::int32_t done = 0;
    if (goal.count == "trees") {
        done = GameController::MissionCountTree;
    } else if (goal.count == "rocks") {
        done = GameController::MissionCountStone;
    } else if (goal.count == "counter") {
        done = persistence::SlotKeys::getInt("AllCounter");
    } else if (goal.count == "built") {
        done = persistence::SlotKeys::has(goal.key) ? 1 : 0;
    } else if (goal.count == "stack" || goal.count == "items") {
        // With stacks of 3 and 4 of the item, "stack" gives 4 and "items" gives 7. Empty bag
        // places and other items are passed over.
        for (const std::shared_ptr<Item>& stack : bag) {
            if (!stack || stack->itemName != goal.item) continue;
            done = goal.count == "stack" ? std::max(done, stack->itemValue) : done + stack->itemValue;
        }
    }
    // Progress past the goal reads as the goal: 7 of 5 is returned as 5.
    return std::clamp(done, 0, goal.target);
}

std::string taskLine(std::string_view task, const std::optional<TaskGoal>& goal, std::int32_t progress) {
    std::string line(task);
    if (goal && goal->target > 0) line += " " + std::to_string(progress) + "/" + std::to_string(goal->target);
    return line;
}

void TaskLine::onStart() { m_goals = readGoals(gameplay::missionTable(world())); }

void TaskLine::onUpdate() {
    // m_wait starts at 0, so the first update refreshes at once; the next fifteen only count down
    // and the one after refreshes again.
    if (m_wait-- > 0) return;
    m_wait = kRefreshFrames;
    refresh();
}

void TaskLine::refresh() {
    const std::int32_t mission = persistence::SlotKeys::getInt("Mission");
    const gameplay::MissionEntry* entry = gameplay::missionTable(world()).entry(mission);
    std::string line;
    if (entry) {
        const std::optional<TaskGoal> goal = taskGoal(m_goals, mission);
        std::vector<std::shared_ptr<Item>> stacks;
        GameController* controller = GameController::_instance.get();
        // Without a controller, a bag or a goal the stacks stay empty, so item goals read 0.
        if (Inventory* bag = controller ? controller->_inventory.get() : nullptr; goal && bag) stacks = bag->getItemList();
        line = taskLine(entry->button, goal, goal ? taskProgress(*goal, stacks) : 0);
    }
    // The two sides are equal exactly when the panel is in the wrong state: shown with no line, or
    // hidden with one.
    if (dw::SceneObject* shown = panel.get(); shown && shown->activeSelf() == line.empty()) shown->setActive(!line.empty());
    if (dw::Text* t = text.get(); t && t->text() != line) t->setText(line);
}

} // namespace frontend::hud
