// Crafting: the resource tally, paying for a recipe and handing out its result.
#include "gameplay/game_controller.h"

#include "gameplay/game_controller_constants.h"
#include "gameplay/game_controller_crafting_recipes.h"
#include "gameplay/mission_table.h"
#include "inventory/item_on_object.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

#include <algorithm>

using gameplay::Recipe;
using gameplay::RecipeKind;
using persistence::SlotKeys;

namespace {

// Turns a press of the craft button into a paid recipe and its result. CraftingItems tallies the
// bag into per-resource counters, finds the chosen recipe and passes it to the function for its
// kind, which checks its conditions before anything is taken. Payment goes through two parallel
// lists on the controller: pay fills them, and Craft_Action_doing removes the items and starts the
// progress bar. The counters are running sums, so a tally has to be followed by ResetAllCounter
// before the next one. Goals are checked both in the craft functions and at the end of
// CraftingItems.
constexpr float kTaskDoneDelay = 1.7f;
// Added once per frame, so a full bar takes fifty frames, however long those last.
constexpr float kFillStep = 0.02f;

constexpr std::string_view kGateMessage = "First Complete Level then craft ....!";
constexpr std::string_view kResourcesMessage = "Not enough resources to craft ";
constexpr std::string_view kOwnedMessage = "You already have this Item";
constexpr std::string_view kOnceMessage = "You can Craft one time only ";
constexpr std::string_view kClothesGateMessage = "You can Craftit after Level 21 ";

// The button is looked up on the same object as the fill image, so without the image there is no
// button either.
dw::Button* craftButton(const GameController& gc) {
    dw::Image* fill = gc.Craft_Action_Fill.get();
    return fill ? fill->object().getComponent<dw::Button>() : nullptr;
}

void sorry(GameController& gc, std::string_view message) { gc.Custome_Notification_Pannel("Sorry", message); }

// Relies on the counters CountTotalitems has just filled. An ingredient with no counter makes the
// recipe unaffordable. The 64-bit quantity keeps the product from overflowing: 3 pieces for a
// quantity of 4 need 12 carried, and 11 are refused.
bool canPay(GameController& gc, const Recipe& recipe, std::int64_t quantity) {
    for (const auto& ingredient : recipe.ingredients) {
        const std::int32_t* carried = gameplay::counterFor(gc, ingredient.itemName);
        if (!carried || *carried < ingredient.amount * quantity) {
            return false;
        }
    }
    return true;
}

// The two lists run in parallel, name i with amount i, and are cleared so that nothing from the
// previous recipe is paid again. canPay has passed by now, so the product is no larger than a
// carried 32-bit count and fits.
void setIngredients(GameController& gc, const Recipe& recipe, std::int32_t quantity) {
    gc.listitem.clear();
    gc.listitemamount.clear();
    for (const auto& ingredient : recipe.ingredients) {
        gc.listitem.emplace_back(ingredient.itemName);
        gc.listitemamount.push_back(ingredient.amount * quantity);
    }
}

// Returns a pointer to the controller's own flag, or null for a name that has none; craftTool then
// skips the ownership check.
bool* ownedFlag(GameController& gc, std::string_view tool) {
    if (tool == "Axe") return &gc.axeflag;
    if (tool == "PickAxe") return &gc.pickaxeflag;
    if (tool == "Knife") return &gc.knifflag;
    if (tool == "Bow") return &gc.bowflag;
    return nullptr;
}

// Matches on the recipe's name, not on its key. On null the caller has still paid and stored the
// key, but has no object to activate.
dw::SceneObject* structureOf(GameController& gc, std::string_view recipe) {
    if (recipe == "StorageBox") return gc.StorageBox.get();
    if (recipe == "Shelter") return gc.Shelter.get();
    if (recipe == "Campfire") return gc.Campfire.get();
    if (recipe == "TanningRack") return gc.TanningRack.get();
    if (recipe == "Boat") return gc.Boat.get();
    return nullptr;
}

void requestTaskDone(GameController& gc) {
    gc.scheduleCall("OpenTaskDone", kTaskDoneDelay, [&gc] { gc.OpenTaskDone(); });
}

// The mission's goal is the slot key this craft just stored. Built at another mission (a slot
// started past it), a structure is no longer a goal and completes nothing.
void completeWhenTheGoal(GameController& gc, std::int32_t mission, std::string_view storedKey) {
    const gameplay::MissionGoal* goal = gameplay::missionTable(gc.world()).goalOfKind(mission, "built");
    if (goal && goal->key == storedKey) requestTaskDone(gc);
}

void pay(GameController& gc, const Recipe& recipe, std::int32_t quantity) {
    // The lists must be filled first, because Craft_Action_doing takes what to remove from them.
    setIngredients(gc, recipe, quantity);
    gc.Craft_Action_doing();
}

// The order of the checks decides which notice the player sees: someone who owns the tool but
// lacks the resources is told about the resources. Nothing is taken until all three have passed.
void craftTool(GameController& gc, const Recipe& recipe, std::int32_t mission) {
    bool* owned = ownedFlag(gc, recipe.name);
    if (mission < recipe.gate) return sorry(gc, kGateMessage);
    if (!canPay(gc, recipe, 1)) return sorry(gc, kResourcesMessage);
    if (owned && *owned) return sorry(gc, kOwnedMessage);
    pay(gc, recipe, 1);
    // Stored before WeaponStates is called, so that the call runs with the new tool already on
    // record.
    SlotKeys::setString(recipe.key, "Yes");
    gc.WeaponStates();
}

void craftBulk(GameController& gc, const Recipe& recipe, std::int32_t mission) {
    if (mission < recipe.gate) return sorry(gc, kGateMessage);
    const std::int32_t quantity = gc.additioncraftPart;
    if (quantity < 1) {
        // The craft button is off until a quantity is chosen; a zero quantity would only start
        // an empty stack.
        return;
    }
    // CheckFreeSpace leaves its answer in FreeSpaceFLag, which is read straight away. Space is
    // checked before payment, so slots that the ingredients are about to free do not count.
    gc.CheckFreeSpace(recipe.resultId, quantity);
    if (!gc.FreeSpaceFLag) {
        return;  // the inventory-full notice is already up
    }
    if (!canPay(gc, recipe, quantity)) return sorry(gc, kResourcesMessage);
    pay(gc, recipe, quantity);
    gc.additeminventory(recipe.resultId, quantity);
}

void craftStructure(GameController& gc, const Recipe& recipe, std::int32_t mission) {
    if (mission < recipe.gate) return sorry(gc, kGateMessage);
    if (!canPay(gc, recipe, 1)) return sorry(gc, kResourcesMessage);
    if (SlotKeys::has(recipe.key)) return sorry(gc, kOnceMessage);
    pay(gc, recipe, 1);
    // From here on the has() check above refuses a second build, as it looks for the key and not
    // for its value.
    SlotKeys::setString(recipe.key, "Done");
    if (dw::SceneObject* structure = structureOf(gc, recipe.name)) {
        structure->setActive(true);
    }
    completeWhenTheGoal(gc, mission, recipe.key);
}

void craftClothes(GameController& gc, const Recipe& recipe, std::int32_t mission) {
    if (!canPay(gc, recipe, 1)) return sorry(gc, kResourcesMessage);
    // Clothes is the key stored for the second piece, so finding it means that both have been
    // made.
    if (SlotKeys::has("Clothes")) return sorry(gc, kOnceMessage);
    if (mission < recipe.gate) return sorry(gc, kClothesGateMessage);
    // The two clothes are the goals of two missions in a row: the second one made during the
    // first mission would leave the next one nothing to craft.
    const bool second = SlotKeys::has("Clothes1");
    // With a gate of 22, for example, the first piece could be made from mission 22 and the second
    // from mission 23.
    const std::int32_t goalMission = recipe.gate + (second ? 1 : 0);
    if (mission < goalMission) return sorry(gc, kGateMessage);
    pay(gc, recipe, 1);
    const std::string_view stored = second ? "Clothes" : "Clothes1";
    SlotKeys::setString(stored, "Done");
    completeWhenTheGoal(gc, mission, stored);
}

// Takes no mission, since unlike craftStructure it has neither a gate to check nor a goal to
// complete.
void craftBoat(GameController& gc, const Recipe& recipe) {
    if (!canPay(gc, recipe, 1)) return sorry(gc, kResourcesMessage);
    if (SlotKeys::has(recipe.key)) return sorry(gc, kOnceMessage);
    pay(gc, recipe, 1);
    SlotKeys::setString(recipe.key, "Done");
    if (dw::SceneObject* boat = structureOf(gc, recipe.name)) {
        boat->setActive(true);
    }
}

} // namespace

// Adds to the counters instead of setting them: stacks of 10 and 5 of one item give 15, and a
// second tally without a reset would give 30. Items that have no counter are passed over.
void GameController::CountTotalitems() {
    Inventory* inventory = bag();
    if (!inventory) {
        return;
    }
    for (dw::SceneObject* slot : inventory->slots()) {
        ItemOnObject* holder = Inventory::itemIn(*slot);
        // A stack paid away this frame still sits in its slot until the frame ends; it is gone.
        if (!holder || !holder->item || holder->object().isDestroyPending()) {
            continue;
        }
        if (std::int32_t* counter = gameplay::counterFor(*this, holder->item->itemName)) {
            *counter += holder->item->itemValue;
        }
    }
}

void GameController::ResetAllCounter() {
    BreadCount = woodcount = stonecount = ropecount = rawhidecount = metalcount = 0;
    fibercount = leathercount = thickclothecount = woodboardcount = screwcount = meatcount = 0;
}

// Takes each amount from the slots in order, across as many stacks as needed: 7 from stacks of 5
// and 4 destroys the first and leaves 2 in the second. If the bag runs out, the rest of the amount
// is dropped without notice, so callers check with canPay first.
void GameController::HandleInventoryToCraftThings(const std::vector<std::string>& names,
                                                  const std::vector<std::int32_t>& amounts) {
    Inventory* inventory = bag();
    if (!inventory) {
        return;
    }
    // The shorter list sets the limit, so a name without an amount, or the reverse, is ignored.
    const std::size_t count = std::min(names.size(), amounts.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::int32_t remaining = amounts[i];
        for (dw::SceneObject* slot : inventory->slots()) {
            if (remaining <= 0) {
                break;
            }
            ItemOnObject* holder = Inventory::itemIn(*slot);
            // A stack emptied earlier in this call stays in its slot until the frame ends; it has
            // nothing left to give.
            if (!holder || !holder->item || holder->object().isDestroyPending() ||
                holder->item->itemName != names[i]) {
                continue;
            }
            Item& stack = *holder->item;
            // An exact match also destroys the stack, so no stack of zero is left behind.
            if (remaining >= stack.itemValue) {
                remaining -= stack.itemValue;
                world().destroy(holder->object());
            } else {
                stack.itemValue -= remaining;
                remaining = 0;
            }
        }
    }
}

void GameController::CraftingItems() {
    ButtonSounds();
    CountTotalitems();
    if (CraftItemName.empty()) {
        CraftItemName = "Axe";
    }
    const std::int32_t mission = SlotKeys::getInt("Mission");
    // An unknown name crafts nothing, but the steps after this block still run and clear the
    // tally.
    if (const Recipe* recipe = gameplay::recipeBook(world()).find(CraftItemName)) {
        switch (recipe->kind) {
        case RecipeKind::Tool: craftTool(*this, *recipe, mission); break;
        case RecipeKind::Bulk: craftBulk(*this, *recipe, mission); break;
        case RecipeKind::Structure: craftStructure(*this, *recipe, mission); break;
        case RecipeKind::Clothes: craftClothes(*this, *recipe, mission); break;
        case RecipeKind::Boat: craftBoat(*this, *recipe); break;
        }
    }
    ResetAllCounter();
    setitemavailble();
    // The rope and thick-clothes goals are met by carrying enough, whatever this craft did; one
    // short of the goal is enough, as the craft in progress makes the last.
    if (const gameplay::MissionGoal* carried = gameplay::missionTable(world()).goalOfKind(mission, "items")) {
        // Counted afresh because the craft may have taken from the bag or added to it since the
        // first tally. With a target of 5, a count of 4 is enough below.
        CountTotalitems();
        const std::int32_t* counter = gameplay::counterFor(*this, carried->item);
        tempcount = counter ? *counter : 0;
        if (tempcount >= carried->target - 1) {
            requestTaskDone(*this);
        }
        ResetAllCounter();
    }
    setitemavailble();
}

// The ingredients leave the bag at once; the bar that follows is feedback and does not hold back
// the result. Without a fill image the payment still stands, but no bar runs and no completion
// notice comes from it.
void GameController::Craft_Action_doing() {
    HandleInventoryToCraftThings(listitem, listitemamount);
    scheduleCall("UpdateInventoryUser", gameplay::kUpdateInventoryDelay, [this] { UpdateInventoryUser(); });
    dw::Image* fill = Craft_Action_Fill.get();
    if (!fill) {
        return;
    }
    fill->setFillAmount(0.0f);
    if (dw::Button* button = craftButton(*this)) {
        // Off while the bar runs, so a second press cannot pay for another craft; CraftButtonFill
        // turns it on again.
        button->setInteractable(false);
    }
    // A handle of 0 means that no bar is running. An earlier routine has to be stopped, or both
    // would add to the same image and fill it at twice the speed.
    if (m_craftFill != 0) {
        stopRoutine(m_craftFill);
    }
    m_craftFill = startRoutine(CraftButtonFill());
}

dw::Routine GameController::CraftButtonFill() {
    for (;;) {
        co_await dw::wait::endOfFrame();
        dw::Image* fill = Craft_Action_Fill.get();
        if (!fill) {
            // Cleared on this way out as well as on the normal one, so that Craft_Action_doing
            // does not try to stop a routine that has already ended.
            m_craftFill = 0;
            co_return;
        }
        // Snapped so that fifty steps end exactly full despite float rounding.
        const float next = fill->fillAmount() + kFillStep;
        fill->setFillAmount(next >= 1.0f - 1e-4f ? 1.0f : next);
        if (fill->fillAmount() >= 1.0f) {
            break;
        }
    }
    m_craftFill = 0;
    Custome_Notification_Pannel("WELL DONE", "Your Crafting is Complete.");
    if (dw::Button* button = craftButton(*this)) {
        button->setInteractable(true);
    }
    const Recipe* recipe = gameplay::recipeBook(world()).find(CraftItemName);
    // Bulk recipes are the kind crafted in a chosen quantity; the others pay for one piece and
    // need no further step here.
    if (recipe && recipe->kind == RecipeKind::Bulk) {
        CalculateMultipleItems();
    }
}
