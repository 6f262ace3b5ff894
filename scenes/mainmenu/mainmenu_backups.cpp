/*
 * Builds the backups dialog: two columns of row buttons, a status line, a confirmation box and a
 * way back. The widgets are stored in the BackupsPanel component as they are made, and their
 * presses are routed to that component through a Ref. Row buttons and the confirmation box start
 * out inactive.
 */
#include "scenes/mainmenu/mainmenu_backups.h"

#include "frontend/main_menu/backups_panel.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <string>

namespace scenes::mainmenu_parts {

namespace {

constexpr glm::vec2 kPanel{900.0f, 580.0f};
constexpr glm::vec2 kRow{400.0f, 46.0f};
constexpr float kRowStep = 54.0f;
constexpr glm::vec2 kButton{200.0f, 52.0f};

using Action = std::function<void(BackupsPanel&)>;

// Wraps a panel call as a menu action. The Ref is resolved at each press, so a press after the
// panel has gone does nothing; the controller argument is not needed.
MenuAction on(dw::Ref<BackupsPanel> panel, Action action) {
    return [panel, action](MainMenuControllerComponent&) {
        if (BackupsPanel* target = panel.get()) action(*target);
    };
}

} // namespace

void buildBackups(MenuMaker& make, dw::SceneObject& canvas, MainMenuControllerComponent& c) {
    dw::SceneObject& dialog = make.dialog("BackupsPanel", canvas, kPanel);
    auto& panel = dialog.addComponent<BackupsPanel>();
    const dw::Ref<BackupsPanel> ref(&panel);
    panel.menu = dw::Ref<MainMenuControllerComponent>(&c);
    panel.Panel = &dialog;
    make.text("Title", dialog, {0.0f, 250.0f}, {700.0f, 50.0f}, "Backups", 30);
    for (int slot = 1; slot <= 2; ++slot) {
        // Columns 400 wide centred at -220 and 220 leave a gap of 40 between them.
        const float x = slot == 1 ? -220.0f : 220.0f;
        const std::string n = std::to_string(slot);
        dw::SceneObject& column = make.rect("Slot" + n, dialog, {x, 0.0f}, {kRow.x, 440.0f});
        make.text("Caption", column, {0.0f, 190.0f}, {kRow.x, 36.0f}, "Slot " + n, 22);
        for (int row = 0; row < BackupsPanel::kRowsPerSlot; ++row) {
            // Rows step down by 54 from 140, so row 2 sits at 32. With a height of 46 that leaves
            // 8 between rows.
            dw::Button& choose = make.button("Backup" + std::to_string(row + 1), column,
                                             {0.0f, 140.0f - kRowStep * static_cast<float>(row)}, kRow, "",
                                             on(ref, [slot, row](BackupsPanel& p) { p.Choose(slot, row); }));
            choose.object().findChild("Label")->getComponent<dw::Text>()->setFontSize(18);
            // Slots count from 1 but the array from 0. The push order must stay the row order,
            // since Choose is given the same row number.
            panel.rows[static_cast<std::size_t>(slot - 1)].push_back(&choose.object());
            choose.object().setActive(false);
        }
    }
    panel.Status = &make.text("Status", dialog, {0.0f, -200.0f}, {820.0f, 40.0f}, "", 20);
    // Takes the same place as the status line, so it starts hidden.
    dw::SceneObject& confirm = make.rect("Confirm", dialog, {0.0f, -200.0f}, {820.0f, 120.0f});
    panel.Confirm = &confirm;
    panel.ConfirmText = &make.text("Question", confirm, {0.0f, 30.0f}, {820.0f, 40.0f}, "", 20);
    make.button("Restore", confirm, {-210.0f, -30.0f}, kButton, "Restore", on(ref, [](BackupsPanel& p) { p.Restore(); }));
    make.button("Cancel", confirm, {0.0f, -30.0f}, kButton, "Cancel", on(ref, [](BackupsPanel& p) { p.Cancel(); }));
    confirm.setActive(false);
    make.button("Back", dialog, {300.0f, -250.0f}, kButton, "Back", on(ref, [](BackupsPanel& p) { p.Back(); }));

    // Opened from the slot choice, beside its Back button.
    if (dw::SceneObject* slots = c.SlotsPannel.get()) {
        // Needs SlotsPannel to be set beforehand; without it the dialog exists but gets no opening
        // button here.
        make.button("Backups", *slots, {260.0f, -160.0f}, kButton, "Backups", on(ref, [](BackupsPanel& p) { p.Open(); }));
    }
}

} // namespace scenes::mainmenu_parts
