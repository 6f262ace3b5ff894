/*
 * Fills the crafting panel's columns from the recipe of the chosen item, looked up again each
 * frame. The recipe's shown list decides which item stands in which column, and its ingredients
 * supply the amounts.
 */
#include "frontend/hud/craft_needs.h"

#include <string>

#include "gameplay/game_controller.h"
#include "gameplay/game_controller_crafting_recipes.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace frontend::hud {

void CraftNeeds::onLateUpdate() {
    const GameController* controller = GameController::_instance.get();
    const std::string chosen = controller && !controller->CraftItemName.empty() ? controller->CraftItemName : "Axe";
    const gameplay::Recipe* recipe = gameplay::recipeBook(world()).find(chosen);
    for (std::size_t i = 0; i < kColumns; ++i) {
        // Columns past the end of the shown list, or without a recipe, get an empty item and are
        // blanked below.
        const std::string_view item = recipe && i < recipe->shown.size() ? std::string_view(recipe->shown[i]) : std::string_view();
        std::int32_t amount = 0;
        if (recipe) {
            for (const gameplay::Ingredient& ingredient : recipe->ingredients) {
                if (!item.empty() && ingredient.itemName == item) amount = ingredient.amount;
            }
        }
        if (dw::Image* icon = icons[i].get()) {
            // Equal flags mean the icon is in the wrong state, so setActive() is called only on a
            // change.
            if (icon->object().activeSelf() == item.empty()) icon->object().setActive(!item.empty());
            if (!item.empty()) icon->setSprite("Items/" + std::string(item));
        }
        // An item that is shown but is not an ingredient keeps amount 0 and gets no text.
        if (dw::Text* text = needed[i].get()) text->setText(item.empty() || amount == 0 ? std::string() : "of " + std::to_string(amount));
    }
}

} // namespace frontend::hud
