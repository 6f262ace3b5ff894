/*
 * Lists the stored backups per save slot and puts a chosen one back. Opening the panel fills
 * m_listed and the rows from it; Choose remembers a slot and row and asks the question, and
 * Restore or Cancel answers it. The remembered row is an index into m_listed, so fill drops the
 * choice before it rebuilds the lists. Restore works on one slot, and only after the present state
 * has been backed up.
 */
#include "frontend/main_menu/backups_panel.h"

#include "frontend/main_menu/main_menu_controller.h"
#include "persistence/local_clock.h"
#include "persistence/slot_backups.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <ctime>

namespace {

persistence::LocalDateTime localTime(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The C library counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

void setLabel(const dw::Ref<dw::SceneObject>& row, const std::string& text) {
    if (dw::SceneObject* object = row.get()) {
        if (dw::SceneObject* label = object->findChild("Label")) {
            if (auto* written = label->getComponent<dw::Text>()) written->setText(text);
        }
    }
}

void say(const dw::Ref<dw::Text>& line, const std::string& text) {
    if (dw::Text* written = line.get()) written->setText(text);
}

// The status line and the question share their place on the panel.
void showLine(const dw::Ref<dw::Text>& line, bool visible) {
    // Switches the text's whole scene object, so the words it holds are kept while it is hidden.
    if (dw::Text* written = line.get()) written->object().setActive(visible);
}

} // namespace

std::string BackupsPanel::rowText(const dw::StoreBackup& backup, std::int32_t mission) {
    return persistence::LocalClock::text(localTime(backup.taken)) + ", mission " + std::to_string(mission);
}

void BackupsPanel::Open() {
    if (MainMenuControllerComponent* controller = menu.get()) {
        controller->ButtonSounds();
        dw::show(controller->SlotsPannel, false);
    }
    dw::show(Panel, true);
    fill();
}

void BackupsPanel::Back() {
    dw::show(Panel, false);
    if (MainMenuControllerComponent* controller = menu.get()) controller->NewGame();
}

void BackupsPanel::fill() {
    // Goes first because the lists are about to change and a remembered row could then mean
    // another backup.
    Cancel();
    const std::vector<dw::StoreBackup> backups = dw::prefs().backups();
    // The slot as the next newer listing holds it, starting with the slot as it is now: a backup
    // equal to it would change nothing.
    const std::array<dw::PreferenceMap::Values, 2> current{persistence::currentSlotValues(1), persistence::currentSlotValues(2)};
    std::array<dw::PreferenceMap::Values, 2> newer = current;
    m_listed[0].clear();
    m_listed[1].clear();
    for (const dw::StoreBackup& backup : backups) {
        const auto values = dw::prefs().readBackup(backup);
        // An unreadable backup is left out without a message, and the others are still listed.
        if (!values) continue;
        for (std::int32_t slot = 1; slot <= 2; ++slot) {
            auto& listed = m_listed[slot - 1];
            const dw::PreferenceMap::Values held = persistence::slotValues(*values, slot);
            // The slot counts as holding a game only if its marker is there, is an integer and
            // equals 1; the type is tested first because std::get throws on another one.
            const auto used = held.find(persistence::slotMarker("Solt", slot));
            const bool inUse = used != held.end() && std::holds_alternative<std::int32_t>(used->second) &&
                               std::get<std::int32_t>(used->second) == 1;
            // With the slot now at C and backups C, B, B, A, C, A in the order read, the rows are
            // B and A. The last C equals the present slot, and the last A equals the newest state
            // kept in newer, which moves on only when a row is added. Backups beyond kRowsPerSlot
            // are dropped.
            if (!inUse || held == newer[slot - 1] || held == current[slot - 1] || listed.size() >= kRowsPerSlot) continue;
            newer[slot - 1] = held;
            const auto mission = held.find(persistence::slotMarker("Mission", slot));
            // A missing mission number, or one of another type, is listed as mission 0.
            const std::int32_t number = mission != held.end() && std::holds_alternative<std::int32_t>(mission->second)
                                            ? std::get<std::int32_t>(mission->second)
                                            : 0;
            listed.push_back({backup, number});
        }
    }
    for (std::size_t slot = 0; slot < 2; ++slot) {
        for (std::size_t row = 0; row < rows[slot].size(); ++row) {
            // Rows past the end of the list are hidden, so none left from an earlier fill stays on
            // the panel.
            const bool shown = row < m_listed[slot].size();
            dw::show(rows[slot][row], shown);
            if (shown) setLabel(rows[slot][row], rowText(m_listed[slot][row].backup, m_listed[slot][row].mission));
        }
    }
    const bool any = !m_listed[0].empty() || !m_listed[1].empty();
    say(Status, any ? "Choose a backup to put its slot back as it was then."
                    : "No backups yet: one is kept each time you play.");
}

void BackupsPanel::Choose(std::int32_t slot, int row) {
    // Slots count from 1 and rows from 0. The check against the list's size keeps a press on a row
    // with no backup from reading past its end.
    if (slot < 1 || slot > 2 || row < 0 || row >= static_cast<int>(m_listed[slot - 1].size())) return;
    if (MainMenuControllerComponent* controller = menu.get()) controller->ButtonSounds();
    m_chosenSlot = slot;
    m_chosenRow = row;
    say(ConfirmText, "Put slot " + std::to_string(slot) + " back to " +
                         rowText(m_listed[slot - 1][static_cast<std::size_t>(row)].backup,
                                 m_listed[slot - 1][static_cast<std::size_t>(row)].mission) +
                         "?");
    // The question takes the status line's place, so that line has to go before the question
    // appears; Cancel brings it back.
    showLine(Status, false);
    dw::show(Confirm, true);
}

void BackupsPanel::Cancel() {
    // Slot 0 means nothing is chosen, which is what Restore tests.
    m_chosenSlot = 0;
    m_chosenRow = -1;
    dw::show(Confirm, false);
    showLine(Status, true);
}

void BackupsPanel::Restore() {
    if (m_chosenSlot == 0) return;
    const std::int32_t slot = m_chosenSlot;
    // A copy, not a reference: fill clears m_listed further down, and the last message still needs
    // the backup and its mission.
    const Listed chosen = m_listed[slot - 1][static_cast<std::size_t>(m_chosenRow)];
    if (MainMenuControllerComponent* controller = menu.get()) controller->ButtonSounds();
    // The backup is read again at this point, since it may have gone since the list was made. Its
    // values are in memory before anything is changed.
    const auto values = dw::prefs().readBackup(chosen.backup);
    if (!values) {
        // Cancel comes before the message because it closes the question and makes the status line
        // visible again.
        Cancel();
        say(Status, "That backup cannot be read any more; nothing was changed.");
        return;
    }
    // The game as it is now stays one choice away.
    if (!dw::prefs().backUpNow()) {
        Cancel();
        say(Status, "The game as it is now could not be backed up first, so nothing was changed.");
        return;
    }
    // Reached only once the backup has been read and the present state backed up, so both failures
    // above leave the slot untouched.
    persistence::restoreSlot(slot, *values);
    dw::prefs().flush();
    dw::log::info("backups: slot {} put back as {} has it", slot, chosen.backup.file.filename().string());
    // Lists again, since a new backup now exists and the slot has changed. It also clears the
    // choice, so a second press on Restore does nothing.
    fill();
    // Has to follow fill, which writes its own words to the status line.
    say(Status, "Slot " + std::to_string(slot) + " is back to " + rowText(chosen.backup, chosen.mission) + ".");
}
