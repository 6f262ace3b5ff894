/*
 * Checks the bag's stacks against the current mission's "stack" goal and starts the matching
 * completion step when one is large enough. The mission number comes from the save slot and the
 * goal from the mission table; the two counters carry the running value between calls.
 */
#include "gameplay/mission_goals.h"

#include "gameplay/game_controller.h"
#include "gameplay/mission_table.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"

void MissionGoals::bagChanged(GameController& controller, const std::vector<std::shared_ptr<Item>>& stacks) {
    const gameplay::MissionTable& table = gameplay::missionTable(controller.world());
    for (const auto& stack : stacks) {
        // Read at every stack: a goal met moves the mission on for the stacks after it.
        const std::int32_t mission = persistence::SlotKeys::getInt("Mission");
        const gameplay::MissionGoal* goal = table.goalOfKind(mission, "stack");
        if (!goal || stack->itemName != goal->item) {
            continue;
        }
        // Coconuts have their own counter; every other item, leather and screws included, goes
        // through applecount.
        std::int32_t& counter = goal->item == "Coconut" ? coconutcount : applecount;
        counter += stack->itemValue;
        // With a target of 10 and the counter at 0, a stack of 4 fails and resets it to 0, then a
        // stack of 12 passes and leaves it at 12.
        if (counter < goal->target) {
            counter = 0;
            continue;
        }
        // Missions 2 and 3 have their own handlers, the last one opens its dialog here, and the
        // others share OpenTaskDone.
        if (mission == 2) {
            controller.mission2handlefunc();
        } else if (mission == 3) {
            controller.mission3handlefunc();
        } else if (mission == gameplay::kLastMission) {
            if (dw::SceneObject* dialog = controller.TaskDoneDlg.get()) {
                dialog->setActive(true);
                if (dialog->childCount() > 0 && dialog->child(0)->childCount() > 0) {
                    dialog->child(0)->child(0)->setActive(true);
                }
            }
            // Written even when the dialog is unset, so the end of the story is recorded without
            // it.
            persistence::SlotKeys::setInt("LastMission", gameplay::kLastMission);
        } else {
            controller.OpenTaskDone();
        }
    }
}
