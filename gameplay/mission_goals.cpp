#include "gameplay/mission_goals.h"

#include "gameplay/game_controller.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::int32_t kAppleGoalMission2 = 10;
constexpr std::int32_t kCoconutGoal = 4;
constexpr std::int32_t kAppleGoalMission7 = 20;
constexpr std::int32_t kLeatherGoal = 5;
constexpr std::int32_t kScrewGoal = 5;
constexpr std::int32_t kFinalMission = 25;

} // namespace

void MissionGoals::bagChanged(GameController& controller, const std::vector<std::shared_ptr<Item>>& stacks) {
    for (const auto& stack : stacks) {
        // Read at every stack: a goal met moves the mission on for the stacks after it.
        const std::int32_t mission = persistence::SlotKeys::getInt("Mission");
        auto test = [&](std::string_view name, std::int32_t goal, std::int32_t& counter, auto&& onReached) {
            if (stack->itemName != name) {
                return;
            }
            counter += stack->itemValue;
            if (counter >= goal) {
                onReached();
            } else {
                counter = 0;
            }
        };
        switch (mission) {
        case 2:
        case 3:
            // Each task once a visit: the task's own taking of the apples is a change of the bag
            // too, and the scene reloads soon after anyway.
            test("Apple", kAppleGoalMission2, applecount, [&] {
                if (!std::exchange(m_applesDone, true)) controller.mission2handlefunc();
            });
            test("Coconut", kCoconutGoal, coconutcount, [&] {
                if (!std::exchange(m_coconutsDone, true)) controller.mission3handlefunc();
            });
            break;
        case 7:
            test("Apple", kAppleGoalMission7, applecount, [&] { controller.OpenTaskDone(); });
            break;
        case 18:
            test("Leather", kLeatherGoal, applecount, [&] { controller.OpenTaskDone(); });
            break;
        case kFinalMission:
            test("Screw", kScrewGoal, applecount, [&] {
                if (dw::SceneObject* dialog = controller.TaskDoneDlg.get()) {
                    dialog->setActive(true);
                    if (dialog->childCount() > 0 && dialog->child(0)->childCount() > 0) {
                        dialog->child(0)->child(0)->setActive(true);
                    }
                }
                persistence::SlotKeys::setInt("LastMission", kFinalMission);
            });
            break;
        default:
            break;
        }
    }
}
