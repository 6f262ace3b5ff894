// Tools: ownership, the toolbar, wear and breaking, and the kit's weapon hooks.
#include "gameplay/game_controller.h"

#include "gameplay/state_animator.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"

#include <array>
#include <string>

using persistence::SlotKeys;
namespace weapon_id = dw::fps::weapon_id;

namespace {

// One of the four tools, as the toolbar, the kit and the slot keys know it.
struct Tool {
    std::string_view name;      // object, sprite and toolbar name
    std::string_view haveKey;   // "Yes" while owned
    std::string_view countKey;  // uses spent
    // Uses at which the tool breaks: with a limit of 5, a counter of 4 keeps it and 5 breaks it.
    std::int32_t limit;
    int weaponId;
};

constexpr Tool kAxe{"Axe", "AxeHave", "AxeCount", 5, weapon_id::kAxe};
constexpr Tool kPickAxe{"PickAxe", "PickAxeHave", "PickAxeCount", 5, weapon_id::kPickAxe};
constexpr Tool kKnife{"Knife", "KnifeHave", "KnifeCount", 3, weapon_id::kKnife};
constexpr Tool kBow{"Bow", "BowHave", "BowCount", 4, weapon_id::kBow};
// The position here is also the index into ToolBar_Sprite and gaugeFields, so a change of order
// must be made in all three.
constexpr std::array<const Tool*, 4> kToolbarOrder{&kAxe, &kPickAxe, &kKnife, &kBow};

// The gauge fields in the order of kToolbarOrder.
std::array<dw::Ref<dw::Image>*, 4> gaugeFields(GameController& controller) {
    // Addresses of the fields rather than copies, so that ToolBarHandler can clear and reassign
    // them.
    return {&controller.Axe_Fill, &controller.PickAxe_Fill, &controller.Knife_Fill, &controller.Bow_Fill};
}

// The radial gauge drawn on a toolbar button, if the button has one.
dw::Image* buttonGauge(const dw::SceneObject& button) {
    // Only direct children are searched, and the first image with a fill method wins; plain
    // pictures are passed over.
    for (const dw::SceneObject* child : button.children()) {
        dw::Image* image = child->getComponent<dw::Image>();
        if (image && image->fillMethod() != dw::FillMethod::None) return image;
    }
    return nullptr;
}

// The match is exact. The result points at one of the constants above, so it stays valid, and it
// is nullptr for any other name.
const Tool* toolNamed(std::string_view name) {
    for (const Tool* tool : kToolbarOrder) {
        if (tool->name == name) return tool;
    }
    return nullptr;
}

// Animals take no damage from bare hands: one of the tools must be in hand. Only the kit's
// weapons count; the crafting panel's recipe entries bear the same names.
bool toolInHand(const std::vector<dw::Ref<dw::fps::Weapon>>& weapons) {
    for (const dw::Ref<dw::fps::Weapon>& entry : weapons) {
        const dw::fps::Weapon* weapon = entry.get();
        // Being owned is not enough: the weapon's object must be active together with its parents,
        // so a tool that is put away does not count.
        if (weapon && toolNamed(weapon->weaponName()) && weapon->object().activeInHierarchy()) return true;
    }
    return false;
}

} // namespace

// Rebuilds the toolbar from the slot's saved keys. Ownership flags are only raised here;
// Weapons_Reset is what clears them when a tool breaks.
void GameController::WeaponStates() {
    // All buttons are hidden first because ToolBarHandler takes the first inactive one. If they
    // stayed active, every tool would land on the first button in turn.
    for (const dw::Ref<dw::SceneObject>& button : ToolBar_Button) {
        if (dw::SceneObject* target = button.get()) {
            target->setActive(false);
        }
    }
    // Holds references, so writing the flag reaches the controller and the gauge is read as it
    // stands after ToolBarHandler has reassigned it.
    struct Owned {
        const Tool& tool;
        bool& flag;
        dw::Ref<dw::Image>& gauge;
    };
    const std::array<Owned, 4> tools{{
        {kAxe, axeflag, Axe_Fill},
        {kPickAxe, pickaxeflag, PickAxe_Fill},
        {kKnife, knifflag, Knife_Fill},
        {kBow, bowflag, Bow_Fill},
    }};
    // Owned tools fill the buttons without gaps: with only the axe and the knife owned, the axe
    // gets the first button and the knife the second.
    for (const Owned& owned : tools) {
        if (SlotKeys::getString(owned.tool.haveKey) != "Yes") {
            continue;
        }
        owned.flag = true;
        // The button chosen decides which gauge is this tool's, so it is read afterwards.
        ToolBarHandler(owned.tool.name);
        setGauge(owned.gauge.get(), SlotKeys::getInt(owned.tool.countKey), owned.tool.limit);
    }
    // Comes after the loop, since it reads the flags raised there.
    setweapons();
}

void GameController::setGauge(dw::Image* gauge, std::int32_t counter, std::int32_t limit) {
    if (!gauge) {
        return;
    }
    // Shows the share of uses left: a limit of 5 with 2 spent gives 0.6, and 5 spent gives 0. The
    // casts are needed because integer division would turn 3 / 5 into 0. The limit must not be
    // zero once uses have been counted.
    gauge->setFillAmount(counter == 0 ? 1.0f : static_cast<float>(limit - counter) / static_cast<float>(limit));
}

// Shows a tool on the first inactive button and ties the tool's gauge field to that button.
void GameController::ToolBarHandler(std::string_view name) {
    dw::SceneObject* slot = nullptr;
    for (const dw::Ref<dw::SceneObject>& button : ToolBar_Button) {
        if (dw::SceneObject* target = button.get(); target && !target->activeSelf()) {
            slot = target;
            break;
        }
    }
    // With every button in use, the first one is taken over.
    if (!slot && !ToolBar_Button.empty()) {
        slot = ToolBar_Button.front().get();
    }
    if (!slot) {
        return;
    }
    slot->setActive(true);
    for (std::size_t i = 0; i < kToolbarOrder.size(); ++i) {
        if (kToolbarOrder[i]->name != name) {
            continue;
        }
        dw::Image* image = slot->getComponent<dw::Image>();
        if (image && i < ToolBar_Sprite.size()) {
            image->setSprite(ToolBar_Sprite[i]);
        }
        // Tools take the buttons from the left, so a tool's gauge is the one on the button it
        // landed on; a tool pushed off a reused button keeps no gauge until the next rebuild.
        if (dw::Image* gauge = buttonGauge(*slot)) {
            // Any field that points at this gauge is cleared before the new owner is set, so two
            // tools never share one. If the bow takes over the axe's button, Axe_Fill becomes
            // empty and Bow_Fill gets the gauge; clearing afterwards would wipe the new entry too.
            for (dw::Ref<dw::Image>* field : gaugeFields(*this)) {
                if (field->get() == gauge) field->reset();
            }
            *gaugeFields(*this)[i] = gauge;
        }
    }
}

// Only grants ownership to the kit's weapons. A cleared flag takes nothing away here; HandleGuns
// does that.
void GameController::setweapons() {
    for (const dw::Ref<dw::fps::Weapon>& entry : weaponBehaviors) {
        dw::fps::Weapon* weapon = entry.get();
        if (!weapon) {
            continue;
        }
        const std::string& name = weapon->weaponName();
        const bool owned = (name == kAxe.name && axeflag) || (name == kPickAxe.name && pickaxeflag) ||
                           (name == kKnife.name && knifflag) || (name == kBow.name && bowflag);
        if (owned) {
            weapon->owned = true;
        }
    }
}

// Breaks at most one worn-out tool per call; a second one waits for the next call.
void GameController::Weapons_Reset() {
    struct Wear {
        const Tool& tool;
        std::int32_t& counter;
        bool& flag;
    };
    // The order decides which tool breaks when two are worn out at once.
    const std::array<Wear, 4> order{{
        {kAxe, countaxe, axeflag},
        {kPickAxe, pickaxecount, pickaxeflag},
        {kBow, bowcountattack, bowflag},
        {kKnife, knifecountattack, knifflag},
    }};
    for (const Wear& wear : order) {
        if (wear.counter < wear.tool.limit) {
            continue;
        }
        // Flag, counter and both saved keys change together. If the saved key still said "Yes",
        // the next WeaponStates would bring the broken tool back.
        wear.flag = false;
        wear.counter = 0;
        SlotKeys::setString(wear.tool.haveKey, "No");
        SlotKeys::setInt(wear.tool.countKey, 0);
        // The player is switched to bare hands before HandleGuns withdraws the tool, so the broken
        // tool is not left as the selected weapon.
        selectWeapon(weapon_id::kHands);
        HandleGuns(wear.tool.name);
        return;
    }
}

// Withdraws a tool from the kit and hides its toolbar button. The other buttons do not move up;
// the gap is filled by the next tool that ToolBarHandler places.
void GameController::HandleGuns(std::string_view name) {
    for (const dw::Ref<dw::fps::Weapon>& entry : weaponBehaviors) {
        if (dw::fps::Weapon* weapon = entry.get(); weapon && weapon->weaponName() == name) {
            weapon->owned = false;
        }
    }
    for (const dw::Ref<dw::SceneObject>& button : ToolBar_Button) {
        dw::SceneObject* target = button.get();
        dw::Image* image = target ? target->getComponent<dw::Image>() : nullptr;
        // Found by its picture rather than by position, since a tool can sit on any button.
        if (image && image->sprite() == name) {
            target->setActive(false);
        }
    }
}

// Without a switcher the request is only logged and the weapon in hand stays.
void GameController::selectWeapon(int weaponId) {
    if (dw::fps::WeaponSwitcher* switcher = obj.get()) {
        switcher->select(weaponId);
    } else {
        dw::log::error("GameController: no weapon switcher to select weapon {}", weaponId);
    }
}

void GameController::SwitchWeapon_ToolBar() {
    const dw::SceneObject* pressed = dw::PointerInput::of(world()).selected();
    const dw::Image* image = pressed ? pressed->getComponent<dw::Image>() : nullptr;
    if (!image) {
        return;
    }
    // The picture on the pressed button names the tool, so this works wherever the tool was
    // placed. Pictures that belong to no tool are ignored.
    if (const Tool* tool = toolNamed(image->sprite())) {
        selectWeapon(tool->weaponId);
    }
}

// The icons are children of the fire button in a fixed order: hands, knife, bow, axe, pickaxe.
// Reordering them in the scene means changing the numbers below.
void GameController::ShowAttackIcon(int weaponId) {
    dw::SceneObject* button = Button_Fire.get();
    if (!button) {
        return;
    }
    // All icons go off first, so at most one is visible afterwards.
    for (dw::SceneObject* icon : button->children()) {
        icon->setActive(false);
    }
    // Stays at -1 when no icon should show, and must be tested for that before the cast to an
    // unsigned index.
    int icon = -1;
    switch (weaponId) {
    case weapon_id::kHands: icon = 0; break;
    // The knife's icon stays off during the apple task, where nothing is to be hunted.
    case weapon_id::kKnife: icon = SlotKeys::getInt("Mission") == 2 ? -1 : 1; break;
    case weapon_id::kBow: icon = 2; break;
    case weapon_id::kAxe: icon = 3; break;
    case weapon_id::kPickAxe: icon = 4; break;
    default: break;
    }
    if (icon >= 0 && static_cast<std::size_t>(icon) < button->childCount()) {
        button->child(static_cast<std::size_t>(icon))->setActive(true);
    }
}

void GameController::ToolBarOpenClose() {
    ButtonSounds();
    StateAnimator* panel = ToolBarPannal.get();
    // The flag flips even when there is no animator, so presses keep alternating between "ToolUp"
    // and "ToolDown".
    if (ToolBarFlag) {
        if (panel) panel->play("ToolUp");
        ToolBarFlag = false;
    } else {
        if (panel) panel->play("ToolDown");
        ToolBarFlag = true;
    }
}

void GameController::BarController() {
    ButtonSounds();
    // Kept from before the flip, because both the animation and the mirroring below depend on the
    // old state.
    const bool wasSet = OpenBarFlag;
    StateAnimator* bar = OpenBar.get();
    if (bar) {
        bar->play(wasSet ? "OpenBar" : "CloseBar");
    }
    OpenBarFlag = !OpenBarFlag;
    dw::SceneObject* holder = bar && bar->object().childCount() > 1 ? bar->object().child(1) : nullptr;
    if (holder && holder->childCount() > 0) {
        // A horizontal scale of -1 mirrors the object. It goes with "OpenBar", and the normal
        // scale goes with "CloseBar".
        holder->child(0)->setLocalScale(wasSet ? glm::vec3(-1.0f, 1.0f, 1.0f) : glm::vec3(1.0f));
    }
}

// Needs the weapon switcher and PlayerObj to be set beforehand; a hook whose object is missing is
// left out without a message.
void GameController::bindKitHooks() {
    if (dw::fps::WeaponSwitcher* switcher = obj.get()) {
        // The subscription is held in a member, which ties it to the controller and lets the
        // handler capture this directly.
        m_weaponSelected = switcher->weaponSelected.subscribeScoped([this](int weaponId) { ShowAttackIcon(weaponId); });
    }
    dw::SceneObject* player = PlayerObj.get();
    if (dw::fps::PlayerAttack* attack = player ? player->getComponentInChildren<dw::fps::PlayerAttack>(true) : nullptr) {
        // The damage rule is stored in the attack component and may outlive the controller, so it
        // holds a reference it can test instead of this. Once the controller is gone it answers
        // false.
        const dw::Ref<GameController> controller = this;
        attack->creatureDamage = [controller](const dw::fps::Creature&, const dw::fps::Weapon&) {
            return controller && toolInHand(controller->weaponBehaviors);
        };
        // Scoped like the weapon hook; only the creature's name is passed on to animalKilled.
        m_creatureKilled = attack->creatureKilled.subscribeScoped(
            [this](const dw::fps::KillReport& kill) { animalKilled(kill.creatureName); });
    }
}
