// The story missions: presenting the current one, completing a task and the goals that do.
#include "gameplay/game_controller.h"

#include "gameplay/game_controller_constants.h"
#include "gameplay/game_controller_crafting_recipes.h"
#include "gameplay/mission_table.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/services/platform_services.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <string>

using persistence::SlotKeys;

namespace {
// Seconds between showing the fade and calling loadscene.
constexpr float kLoadSceneDelay = 1.5f;
constexpr float kFull = 100.0f;
} // namespace

// Switches all craft buttons off first, so a mission without a table entry leaves them off and the
// texts unchanged.
void GameController::TasklistHandler() {
    for (const dw::Ref<dw::Button>& button : CraftItems_Button) {
        if (dw::Button* target = button.get()) {
            target->setInteractable(false);
        }
    }
    const std::int32_t mission = SlotKeys::getInt("Mission");
    const gameplay::MissionTable& table = gameplay::missionTable(world());
    // The comparison of missions with recipes runs once per controller, although this method is
    // called again each time the Mission tab is pressed. It only logs and does not stop the
    // mission from being shown.
    if (!m_checkedContent) {
        m_checkedContent = true;
        for (const std::string& fault : gameplay::missionRecipeFaults(table, gameplay::recipeBook(world()))) {
            dw::log::error("{}; that mission cannot be finished", fault);
        }
    }
    const gameplay::MissionEntry* entry = table.entry(mission);
    if (!entry) {
        return;
    }
    // Missions below 5 keep every craft button off. From 5 on, a negative craftButtons means all
    // of them, while 3 enables the first three.
    if (mission >= 5) {
        craftitemActiveButton(entry->craftButtons < 0 ? static_cast<std::int32_t>(CraftItems_Button.size())
                                                       : entry->craftButtons);
    }
    dw::setText(MissionTextButton, std::string(entry->button));
    dw::setText(MissionTextDescription, std::string(entry->description));
    dw::setText(StoryPannelText, std::string(entry->description));
    if (mission <= 3) {
        dw::setText(TapToContinueText, "Tutorial");
    }
}

// Enables the first count buttons and disables the rest; zero or less disables all. An empty
// reference still takes up its position, so the later buttons keep their numbers.
void GameController::craftitemActiveButton(std::int32_t count) {
    for (std::size_t i = 0; i < CraftItems_Button.size(); ++i) {
        if (dw::Button* button = CraftItems_Button[i].get()) {
            button->setInteractable(static_cast<std::int32_t>(i) < count);
        }
    }
}

// Finishes the apple task: takes 10 apples, fills hunger, starts the fade and raises the stored
// mission by one. It moves the mission on itself and does not go through OpenTaskDone, so no task
// dialog is opened and m_taskDone stays as it is.
void GameController::mission2handlefunc() {
    // Two apple stacks in one bag pass the test one after the other; the second would complete
    // the next mission unplayed.
    if (m_applesDone) {
        dw::log::info("GameController: the apple task of this visit is already done; ignoring another completion");
        return;
    }
    // Set before any other work, so that a second call arriving during the steps below is already
    // refused.
    m_applesDone = true;
    AppleCount = 0;
    // The two lists run in parallel: the amount at a position belongs to the item at the same
    // position.
    listitem = {"Apple"};
    listitemamount = {10};
    HandleInventoryToCraftThings(listitem, listitemamount);
    if (dw::SceneObject* canvas = Canvess.get()) {
        canvas->setActive(false);
    }
    // The same state on two scales: full is 100 in the slot and 0 hunger points in the vitals.
    SlotKeys::setFloat("Hunger", kFull);
    // The readout stores what the player's vitals say, so the meal goes there too.
    if (dw::fps::PlayerVitals* vitals = fps.get()) vitals->setHungerPoints(0.0f);
    scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
    EndResultNextMission();
    // loadscene is only scheduled at this point, so the new number is stored before it runs.
    SlotKeys::setInt("Mission", SlotKeys::getInt("Mission") + 1);
}

// Same course as the apple task, with 4 coconuts and thirst. It has its own flag, so finishing one
// of the two tasks does not block the other.
void GameController::mission3handlefunc() {
    if (m_coconutsDone) {
        dw::log::info("GameController: the coconut task of this visit is already done; ignoring another completion");
        return;
    }
    m_coconutsDone = true;
    coconucount = 0;
    listitem = {"Coconut"};
    listitemamount = {4};
    HandleInventoryToCraftThings(listitem, listitemamount);
    if (dw::SceneObject* canvas = Canvess.get()) {
        canvas->setActive(false);
    }
    SlotKeys::setFloat("Thirst", kFull);
    if (dw::fps::PlayerVitals* vitals = fps.get()) vitals->setThirstPoints(0.0f);
    scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
    EndResultNextMission();
    SlotKeys::setInt("Mission", SlotKeys::getInt("Mission") + 1);
}

void GameController::OpenTaskDone() {
    // The scene reloads after every completed task, so a second completion in the same visit
    // (two crafts within the delay) would skip the next mission unplayed.
    if (m_taskDone) {
        dw::log::info("GameController: the task of this visit is already done; ignoring another completion");
        return;
    }
    const std::int32_t mission = SlotKeys::getInt("Mission");
    // The last mission ends on the screw goal, which keeps the number; nothing lies beyond it.
    if (mission >= gameplay::kLastMission) {
        dw::log::info("GameController: mission {} is the last; a task completion does not move it on", mission);
        return;
    }
    m_taskDone = true;
    if (dw::hasActiveServices()) {
        // Sends the mission just finished, not the next one: slot 2 and mission 7 give "2Level7".
        dw::services().analytics().send(std::to_string(MainMenuController::slotvalue) + "Level" +
                                        std::to_string(mission));
    }
    SlotKeys::setInt("Mission", mission + 1);
    if (dw::SceneObject* dialog = TaskDoneDlg.get()) {
        dialog->setActive(true);
    }
}

// The caller raises AllCounter first and then passes the goal. With a goal of 3, counts 1 and 2
// change nothing; at 3 the counter returns to 0, so that the next mission starts from zero, and
// the task completes. The counter is cleared even if OpenTaskDone then refuses.
void GameController::MissionsHandler(std::int32_t quantity) {
    if (SlotKeys::getInt("AllCounter") >= quantity) {
        SlotKeys::setInt("AllCounter", 0);
        OpenTaskDone();
    }
}

// The fade is optional; loadscene is scheduled with or without it.
void GameController::EndResultNextMission() {
    if (dw::SceneObject* fade = Fadebackground.get()) {
        fade->setActive(true);
    }
    scheduleCall("loadscene", kLoadSceneDelay, [this] { loadscene(); });
}

// Any word other than "Open" closes the dialog.
void GameController::TaskDialougFun(std::string_view work) {
    if (dw::SceneObject* dialog = TaskDlg.get()) {
        dialog->setActive(work == "Open");
    }
}
