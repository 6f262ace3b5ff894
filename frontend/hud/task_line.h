#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Item;

namespace dw {
class SceneObject;
class Text;
} // namespace dw

namespace frontend::hud {

// How far the current task has come, as the player reads it on the HUD: "Cut 5 Trees. 3/5".
// The goals are those of the mission table (the data asset "Missions"), where count says what is
// counted, the way the task itself tests it (the table's "kills" and "tanned" read as "counter"):
//   "trees", "rocks"   felled or broken during this visit of the island,
//   "stack"            the largest single stack of "item" in the bag,
//   "items"            all of "item" in the bag together,
//   "counter"          the slot's hunting and tanning counter ("AllCounter"),
//   "built"            1 once the slot key "key" exists.
// A mission without a goal shows its task alone.
struct TaskGoal {
    std::int32_t mission = 0;
    std::string count;
    std::string item;
    std::string key;
    std::int32_t target = 0;
};

// The goal of a mission, or none.
std::optional<TaskGoal> taskGoal(const std::vector<TaskGoal>& goals, std::int32_t mission);
// Where a goal stands, 0 to target, given the bag's stacks.
std::int32_t taskProgress(const TaskGoal& goal, const std::vector<std::shared_ptr<Item>>& bag);
// The line: the task, then "done/target" when there is a goal.
std::string taskLine(std::string_view task, const std::optional<TaskGoal>& goal, std::int32_t progress);

// Keeps the HUD's task line up to date with the current mission, a few times a second.
class TaskLine : public dw::Component {
public:
    dw::Ref<dw::Text> text;
    dw::Ref<dw::SceneObject> panel;  // hidden while there is no task (the boat trip)

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void refresh();
    std::vector<TaskGoal> m_goals;
    int m_wait = 0;
};

} // namespace frontend::hud
