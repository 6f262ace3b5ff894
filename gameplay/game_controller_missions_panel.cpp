// The task panel: its two tabs, the list entries' marks and the resource help cards.
#include "gameplay/game_controller.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"

#include <array>
#include <string>
#include <utility>

namespace {
// Shared by the DailyTask tab and the "Apple" entry below, so both show the same text.
constexpr std::string_view kAppleHelp =
    "Apple! Eat apple if you feel hungry on island. You can find Apple under green Bushes on ground. ";

// Each name does double duty: it is matched against the requested item and also forms the sprite
// path, as in "Hints/Wood". Renaming an entry therefore changes which picture is asked for.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kHelpTexts{{
    {"Apple", kAppleHelp},
    {"Coconut", "Coconut! quench your thirst by having yourself Coconut. You can get coconuts by cutting coconut trees. "},
    {"Fiber", "Fiber! It helps to make ropes. Good source to find fiber is on open ground."},
    {"Metal", "Metal! To survive you need metal to make knife, Campfire and Bow and Arrow. Metal is found under Rocks and near wall of mountains."},
    {"Stone", "Stone! With Stone you can make Wood-Axe, Pick-Axe and to make Box. Stone usually found on ground and by breaking Rocks."},
    {"Wood", "Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by cutting trees. "},
    {"Rawhide", " Rawhide is an animal skin that will exposed to tanning. For making leather clothers and stuff.  The skin from wolf, deer, elk or cattle from which most rawhide originates is prepared by removing all fur, meat and fat "},
}};

// A null parent or an index out of range is ignored, which lets the callers below pass on a
// selection or tab without checking it first.
void setChildActive(dw::SceneObject* parent, std::size_t index, bool active) {
    if (!parent || index >= parent->childCount()) {
        return;
    }
    parent->child(index)->setActive(active);
}
} // namespace

// Works on whichever object is currently selected and tells the tabs apart by object name. The
// Mission tab is expected at position 0 of the row and DailyTask at 1; each carries its mark at
// child 0.
void GameController::MissionTaskbutton() {
    ButtonSounds();
    dw::SceneObject* tab = dw::PointerInput::of(world()).selected();
    if (!tab) {
        return;
    }
    dw::SceneObject* row = tab->parent();
    auto otherTab = [row](std::size_t index) {
        return row && index < row->childCount() ? row->child(index) : nullptr;
    };
    if (tab->name() == "Mission") {
        setChildActive(tab, 0, true);
        setChildActive(otherTab(1), 0, false);
        // Refills the mission texts, and also sets the craft buttons anew for the current mission.
        TasklistHandler();
    } else if (tab->name() == "DailyTask") {
        setChildActive(tab, 0, true);
        setChildActive(otherTab(0), 0, false);
        if (dw::Text* description = TaskTextDescription.get()) {
            description->setText(std::string(kAppleHelp));
        }
    }
}

// Marks the selected entry at its child 1 and, for a known resource, fills the help card.
// "Mission" is handled apart: it hides the parent of the description text and leaves the other
// entries' marks alone.
void GameController::DetailTaskHandler(std::string_view Item_Name) {
    ButtonSounds();
    dw::SceneObject* selected = dw::PointerInput::of(world()).selected();
    if (Item_Name == "Mission") {
        setChildActive(selected, 1, true);
        dw::Text* description = TaskTextDescription.get();
        if (selected && description && description->object().parent()) {
            description->object().parent()->setActive(false);
        }
        return;
    }
    // A name that is not in the table changes no text or picture, but the marking further down
    // still takes place.
    for (const auto& [name, help] : kHelpTexts) {
        if (name != Item_Name) {
            continue;
        }
        if (dw::Text* description = TaskTextDescription.get()) {
            description->setText(std::string(help));
        }
        if (dw::SceneObject* card = HelpDialoug.get()) {
            card->setActive(true);
        }
        if (dw::Image* picture = HelpImage.get()) {
            picture->setSprite("Hints/" + std::string(name));
        }
        if (dw::Text* text = HelpText.get()) {
            text->setText(std::string(help));
        }
        break;
    }
    // The marks are touched only while the task panel is visible; otherwise the call ends with the
    // help card.
    dw::SceneObject* panel = TaskDlg.get();
    if (!selected || !panel || !panel->activeInHierarchy()) {
        return;
    }
    if (dw::SceneObject* list = selected->parent()) {
        // Starts at 1, so the list's first child keeps its mark: in a list of five, children 1 to
        // 4 are cleared.
        for (std::size_t i = 1; i < list->childCount(); ++i) {
            setChildActive(list->child(i), 1, false);
        }
    }
    // Must follow the loop, which may just have cleared the selected entry along with its
    // siblings.
    setChildActive(selected, 1, true);
}
