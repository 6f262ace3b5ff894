#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/prefs/store_backups.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dw {
class SceneObject;
class Text;
} // namespace dw
class MainMenuControllerComponent;

// The main menu's list of the store's backups: for each save slot, the backups that hold a game
// in it, newest first, with when the backup was taken and the slot's mission then; choosing one
// and confirming puts that slot back as the backup has it, after backing up the store as it is.
// Backups whose slot is the same as the next newer one's, or as the slot is now, are not listed
// again. Fields are scene references the "MainMenu" builder fills.
class BackupsPanel : public dw::Component {
public:
    static constexpr int kRowsPerSlot = 6;

    dw::Ref<MainMenuControllerComponent> menu;
    dw::Ref<dw::SceneObject> Panel;
    // Per slot (index 0 for slot 1): the row objects, each with a child "Label" text.
    std::array<std::vector<dw::Ref<dw::SceneObject>>, 2> rows;
    dw::Ref<dw::Text> Status;
    dw::Ref<dw::SceneObject> Confirm;  // the question and its Restore and Cancel buttons
    dw::Ref<dw::Text> ConfirmText;

    // Reads the backups and shows the panel in place of the slot choice.
    void Open();
    // Back to the slot choice, whose labels show what the slots hold now.
    void Back();
    // Asks whether to put the slot back as the row's backup has it.
    void Choose(std::int32_t slot, int row);
    void Restore();
    void Cancel();

    // What a row says: "12/23/2026 14:05:09, mission 9".
    static std::string rowText(const dw::StoreBackup& backup, std::int32_t mission);

private:
    struct Listed {
        dw::StoreBackup backup;
        std::int32_t mission = 0;
    };
    void fill();

    std::array<std::vector<Listed>, 2> m_listed;
    std::int32_t m_chosenSlot = 0;
    int m_chosenRow = -1;
};
