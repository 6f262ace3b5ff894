// The crafting panel: opening and closing it, choosing a recipe, the available amounts and the
// quantity chooser of the bulk recipes.
#include "gameplay/game_controller.h"

#include <spdlog/fmt/fmt.h>

#include "gameplay/game_controller_crafting_recipes.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <algorithm>
#include <string>

using gameplay::Recipe;
using gameplay::RecipeKind;

namespace {

// Upper bound for the Rope and WoodBoard quantities: 30000 fiber would allow 10000 ropes and is
// cut to 9999.
constexpr std::int32_t kBulkLimit = 9999;

// The button sits on the same scene object as the Craft_Action_Fill image, so it is reached
// through that image; if either is missing, the call does nothing.
void setCraftButton(const GameController& gc, bool interactable) {
    if (dw::Image* fill = gc.Craft_Action_Fill.get()) {
        if (auto* button = fill->object().getComponent<dw::Button>()) {
            button->setInteractable(interactable);
        }
    }
}

void showMarker(dw::SceneObject& button, bool shown) {
    if (button.childCount() > 0) {
        button.child(0)->setActive(shown);
    }
}

} // namespace

void GameController::CraftPanelActive() {
    ButtonSounds();
    if (Inventory* inventory = bag()) {
        inventory->closeInventory();
    }
    dw::show(CraftDlg, true);
    dw::show(Buttons_ICIPannel, true);
    dw::show(SplitItem_Button, false);
    dw::show(DropItem_Button, false);
    setitemavailble();
}

void GameController::CraftPanelDisable() {
    ButtonSounds();
    dw::show(CraftDlg, false);
    dw::show(Buttons_ICIPannel, false);
    dw::show(SplitItem_Button, false);
    dw::show(DropItem_Button, false);
}

// The order matters. The chooser is hidden and the craft button enabled first, because a bulk
// recipe reverses both through CalculateMultipleItems, which also reads the CraftItemName stored
// here.
void GameController::CraftItemDesicion(std::string_view name) {
    dw::show(_CraftMultpleButton, false);
    setCraftButton(*this, true);
    ButtonSounds();
    CraftItemName = std::string(name);
    // The recipe button that was just pressed carries its selection marker at child 0.
    dw::SceneObject* pressed = dw::PointerInput::of(world()).selected();
    if (dw::SceneObject* details = CraftItemDetail.get()) {
        for (dw::SceneObject* view : details->children()) {
            view->setActive(false);
        }
    }
    // This clears the marker of the pressed button too, as it is one of its parent's children, so
    // its own marker can only be switched on after this loop.
    if (pressed && pressed->parent()) {
        for (dw::SceneObject* sibling : pressed->parent()->children()) {
            showMarker(*sibling, false);
        }
    }
    // An unknown name leaves every detail view hidden. The index is checked against the number of
    // views before it picks one.
    if (const Recipe* recipe = gameplay::recipeBook(world()).find(name)) {
        dw::SceneObject* details = CraftItemDetail.get();
        if (details && recipe->index < details->childCount()) {
            details->child(recipe->index)->setActive(true);
        }
        if (recipe->kind == RecipeKind::Bulk) {
            CalculateMultipleItems();
        }
    }
    if (pressed) {
        showMarker(*pressed, true);
    }
    setitemavailble();
}

// The counters are read between CountTotalitems and ResetAllCounter; keep the reads inside that
// pair.
void GameController::setitemavailble() {
    CountTotalitems();
    if (CraftItemName.empty()) {
        // Gives the panel a recipe to show before the player has chosen one. The name stays stored
        // as the current choice.
        CraftItemName = "Axe";
    }
    const Recipe* recipe = gameplay::recipeBook(world()).find(CraftItemName);
    for (std::size_t i = 0; i < ItemAvail.size(); ++i) {
        std::string text;
        if (recipe && i < recipe->shown.size() && !recipe->shown[i].empty()) {
            if (const std::int32_t* counter = gameplay::counterFor(*this, recipe->shown[i])) {
                text = std::to_string(*counter);
            }
        }
        // Written even when the text is empty, so a number left by the previous recipe disappears
        // from a field this recipe does not use.
        dw::setText(ItemAvail[i], std::move(text));
    }
    ResetAllCounter();
}

// Starts the chooser at 0 with the craft button off; only a successful Plus turns it on again. The
// unit costs in the branches are literals, separate from the ingredients in the recipe book.
void GameController::CalculateMultipleItems() {
    dw::setText(Craft_additionText, "0");
    additioncraftPart = 0;
    setCraftButton(*this, false);
    dw::show(_CraftMultpleButton, true);
    CountTotalitems();
    if (CraftItemName == "Rope") {
        How_muchCraft = std::min(fibercount / 3, kBulkLimit);
    } else if (CraftItemName == "ThickClothes") {
        // The scarcer ingredient decides, in whole units: 10 fiber and 7 leather give min(5, 2) =
        // 2.
        How_muchCraft = std::min(fibercount / 2, leathercount / 3);
    } else if (CraftItemName == "WoodBoard") {
        How_muchCraft = std::min(woodcount / 5, kBulkLimit);
    } else {
        How_muchCraft = 0;
    }
    dw::setText(Craft_totalText, fmt::format("/{}", How_muchCraft));
    ResetAllCounter();
}

// Moves the chosen quantity between 0 and How_muchCraft. With a limit of 2, three Plus presses
// give 1, 2, 2.
void GameController::MultipleCraftItems(std::string_view action) {
    if (action == "Plus") {
        if (additioncraftPart < How_muchCraft) {
            ++additioncraftPart;
            dw::setText(Craft_additionText, std::to_string(additioncraftPart));
            setCraftButton(*this, true);
        }
    } else if (action == "Min") {
        if (additioncraftPart <= 0) {
            setCraftButton(*this, false);
            return;
        }
        --additioncraftPart;
        dw::setText(Craft_additionText, std::to_string(additioncraftPart));
    } else {
        return;
    }
    // Reached after a Min that went from 1 to 0, or a Plus refused because the limit is 0; either
    // way there is nothing to craft.
    if (additioncraftPart <= 0) {
        setCraftButton(*this, false);
    }
}
