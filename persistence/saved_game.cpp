/*
 * Drives the save panel: a save copies the active slot, stamps the target, refreshes its label and
 * shows an indicator that a routine hides a second later. m_hiding holds that routine's id while
 * the wait is pending. Saving, the routine and onDisable all go through it, so a new save replaces
 * the old wait.
 */
#include "persistence/saved_game.h"

#include "persistence/save_slots.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"

namespace {
constexpr double kIndicatorSeconds = 1.0;
} // namespace

void SavedGame::onEnable() {
    // A slot never saved into keeps the label the scene gave its button.
    showSlotTime(1);
    showSlotTime(2);
}

void SavedGame::onDisable() {
    // Closing the panel ends the wait below with it; the indicator must not stay up for good.
    if (m_hiding) {
        m_hiding.reset();
        if (dw::SceneObject* indicator = SaveGameLoading.get()) {
            indicator->setActive(false);
        }
    }
}

void SavedGame::SaveSlotsData(std::int32_t slot) {
    persistence::copyActiveSlotInto(slot);
    // The stamp has to come before the label is refreshed, since showSlotTime reads back the text
    // written here.
    persistence::stampSlot(slot);
    showSlotTime(slot);
    if (dw::SceneObject* indicator = SaveGameLoading.get()) {
        indicator->setActive(true);
    }
    // The earlier wait would otherwise hide the indicator too soon: with saves at 0 and 0.6
    // seconds, it would vanish at 1.0 instead of 1.6.
    if (m_hiding) {
        stopRoutine(*m_hiding);
    }
    m_hiding = startRoutine(LoadFun());
}

void SavedGame::setIntValue(std::string_view id, std::int32_t slot) { persistence::copyIntValue(id, slot); }

void SavedGame::setStringValue(std::string_view id, std::int32_t slot) { persistence::copyStringValue(id, slot); }

void SavedGame::setFloatValue(std::string_view id, std::int32_t slot) { persistence::copyFloatValue(id, slot); }

dw::Routine SavedGame::LoadFun() {
    co_await dw::wait::seconds(kIndicatorSeconds);
    // The wait is over, so a later save or onDisable must not act on this routine's id.
    m_hiding.reset();
    if (dw::SceneObject* indicator = SaveGameLoading.get()) {
        indicator->setActive(false);
    }
}

void SavedGame::showSlotTime(std::int32_t slot) {
    dw::Text* label = slot == 1 ? SaveSlot1_Text.get() : slot == 2 ? SaveSlot2_Text.get() : nullptr;
    if (label && persistence::hasSlotTime(slot)) {
        label->setText(persistence::slotTime(slot));
    }
}
