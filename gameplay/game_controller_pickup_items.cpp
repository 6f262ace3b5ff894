// The mobile buttons of the selected stack: consume, delete, drop into the world and split.
#include "gameplay/game_controller.h"

#include <spdlog/fmt/fmt.h>

#include "gameplay/front_end_interface.h"
#include "gameplay/game_controller_constants.h"
#include "inventory/item_on_object.h"
#include "inventory/panel_children.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <string>

namespace {


// The selected stack while its item object is still in the bag; nullptr once it is gone, so a
// second press on a stack already used up, deleted or dropped does nothing.
Item* selectedStack(const GameController& gc) {
    dw::SceneObject* itemObject = gc._SplitItemDelete.get();
    if (!gc._SplitItemSpecfication || !itemObject || itemObject->isDestroyPending()) {
        return nullptr;
    }
    return gc._SplitItemSpecfication.get();
}

void hideStackButtons(GameController& gc) {
    if (dw::SceneObject* panel = gc.InventoryPannel.get()) {
        for (std::size_t child : {inventory::kConsumeButtonChild, inventory::kDeleteButtonChild}) {
            if (panel->childCount() > child) {
                panel->child(child)->setActive(false);
            }
        }
    }
    dw::show(gc.SplitItem_Button, false);
    dw::show(gc.DropItem_Button, false);
}

void removeSelected(GameController& gc) {
    // Out of its slot at once, so the slot reads as empty before the frame ends.
    dw::SceneObject& itemObject = *gc._SplitItemDelete;
    itemObject.setActive(false);
    itemObject.setParent(nullptr);
    gc.world().destroy(itemObject);
    hideStackButtons(gc);
}

// The signed change that lowers a need by amount, or meets it entirely when nearly met.
float easeBy(float need, float amount) { return need <= gameplay::kNearlyNone ? -need : -amount; }

void playSound(void (gameplay::FrontEndInterface::*sound)()) {
    if (gameplay::FrontEndInterface* sounds = gameplay::activeFrontEnd()) {
        (sounds->*sound)();
    }
}

} // namespace

void GameController::HandleConsumeItems(std::string_view action) {
    if (action == "Delete") {
        ButtonSounds();
        if (selectedStack(*this)) {
            removeSelected(*this);
        }
        scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
        return;
    }
    if (action != "Consume") {
        return;
    }
    if (!persistence::SlotKeys::has("Tutorial2")) {
        dw::show(InvArrowTutorial, false);
        dw::show(ConArrowTutorial, false);
    }
    Item* stack = selectedStack(*this);
    if (!stack) {
        return;
    }
    if (eat(*stack)) {
        if (stack->itemValue < 2) {
            removeSelected(*this);
        } else {
            stack->itemValue -= 1;
        }
    }
    if (stack->itemValue < 2) {
        dw::show(SplitItem_Button, false);
    } else {
        dw::setText(Split_totalText, fmt::format("/{}", stack->itemValue));
    }
    if (Inventory* inventory = bag()) {
        inventory->stackableSettings();
    }
    scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
}

bool GameController::eat(const Item& food) {
    dw::fps::PlayerVitals* vitals = fps.get();
    if (!vitals) {
        dw::log::error("eating '{}': no player vitals; nothing was eaten", food.itemName);
        return false;
    }
    const float hunger = vitals->hungerPoints();
    const float thirst = vitals->thirstPoints();
    const bool hurt = vitals->hitPoints() < vitals->maximumHitPoints;
    // Food is only used while it does something; what it does is done either way, which only
    // matters for a need that is nearly met (it is then met entirely).
    bool used = false;
    if (food.itemName == "Apple") {
        used = hunger > gameplay::kNearlyNone || hurt;
        if (used) playSound(&gameplay::FrontEndInterface::EatingSoundfun);
        vitals->changeHunger(easeBy(hunger, 5.0f));
        if (hurt) vitals->heal(5.0f);
    } else if (food.itemName == "Coconut") {
        used = thirst > gameplay::kNearlyNone;
        if (used) playSound(&gameplay::FrontEndInterface::DrinkingSoundfun);
        vitals->changeThirst(easeBy(thirst, 5.0f));
    } else if (food.itemName == "CookedMeat") {
        used = hunger > gameplay::kNearlyNone || hurt || thirst > gameplay::kNearlyNone;
        if (used) playSound(&gameplay::FrontEndInterface::EatingSoundfun);
        vitals->changeHunger(easeBy(hunger, 50.0f));
        vitals->changeThirst(easeBy(thirst, 20.0f));
        if (hurt) vitals->heal(50.0f);
    }
    return used;
}

void GameController::DropItemFromInventory() {
    ButtonSounds();
    Item* stack = selectedStack(*this);
    if (!stack) {
        return;
    }
    dw::SceneObject* dropPoint = DropItemTransform.get();
    if (stack->itemModel.empty() || !dropPoint) {
        // Nothing could be put on the ground, so the stack stays in the bag.
        dw::log::error("drop of '{}': {}; the stack stays in the bag", stack->itemName,
                       dropPoint ? "the item has no world model" : "no drop point");
        return;
    }
    placeOnGround(stack->getCopy(), dropPoint->position());
    removeSelected(*this);
    scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
}

void GameController::SplitItems(std::string_view action) {
    Item* stack = selectedStack(*this);
    if (!stack) {
        return;
    }
    if (action == "Plus") {
        if (splitPart < stack->itemValue - 1) {
            ++splitPart;
            dw::setText(Split_additionText, std::to_string(splitPart));
        }
    } else if (action == "Min") {
        if (splitPart > 0) {
            --splitPart;
            dw::setText(Split_additionText, std::to_string(splitPart));
        }
    } else if (action == "Split") {
        if (splitPart >= stack->itemValue) {
            // Chosen before the stack was eaten down: taking it all would leave an empty stack.
            splitPart = 0;
            dw::setText(Split_additionText, "0");
        } else if (splitPart > 0) {
            AddSplitItem(stack->itemID, splitPart);
            dw::show(SplitItem_Button, false);
        }
    }
}

void GameController::AddSplitItem(std::int32_t id, std::int32_t amount) {
    Inventory* inventory = bag();
    Item* stack = selectedStack(*this);
    if (inventory && stack && amount > 0 && amount < stack->itemValue) {
        inventory->updateItemList();
        if (static_cast<std::int64_t>(inventory->ItemsInInventory.size()) <
            static_cast<std::int64_t>(inventory->width) * inventory->height) {
            stack->itemValue -= amount;
            dw::SceneObject* placed = inventory->addItemToInventory(id, amount);
            const ItemOnObject* holder = placed ? placed->getComponent<ItemOnObject>() : nullptr;
            const std::int32_t moved = holder && holder->item ? holder->item->itemValue : 0;
            if (moved != amount) {
                // Units the new stack did not take go back where they came from.
                stack->itemValue += amount - moved;
                UpdateInventoryUser();
            }
            inventory->updateItemList();
            inventory->stackableSettings();
        } else {
            InventoryFullDialoug();
        }
    }
    splitPart = 0;
    dw::setText(Split_additionText, "0");
}
