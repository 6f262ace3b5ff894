/*
 * Decides each frame what the player can do right now, shows it as words with a key, and carries
 * it out when the use key is pressed. choose() gathers the options in order of priority into a
 * Choice, show() draws that Choice, and act() performs it. The stack aimed at comes first, then
 * the pickup zone, then the offered buttons, and last a hint about striking the target in front of
 * the player.
 */
#include "frontend/hud/interaction_prompt.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "frontend/hud/key_labels.h"
#include "frontend/hud/panel_stack.h"
#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "gameplay/targets_in_range.h"
#include "inventory/item_database_list.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera_component.h"
#include "platform/ui/image.h"
#include "platform/ui/input_state.h"
#include "platform/ui/text.h"

namespace frontend::hud {
namespace {

// What the tool in hand does to a struck thing, by its tag: the tool it takes and the words.
struct Strike {
    // Compared with the struck object's tag; the first matching row decides.
    const char* tag;
    const char* tool;
    // Must begin with "Hold", which is how choose() knows to show the attack key beside it.
    const char* doing;
    // Shown when any other tool, or none, is in hand.
    const char* needs;
};
constexpr Strike kStrikes[] = {
    {"Wood", "Axe", "Hold to chop", "An axe fells trees"},
    {"Coconut", "Axe", "Hold to chop", "An axe cuts palms"},
    {"Stone", "PickAxe", "Hold to break", "A pick axe breaks rocks"},
};
// Matched against the weapon's name in hand; any of them will do for an animal.
constexpr const char* kHuntingTools[] = {"Knife", "Bow", "Axe", "PickAxe"};

TargetsInRange* zoneOf(dw::SceneObject* player) { return player ? player->getComponentInChildren<TargetsInRange>() : nullptr; }

} // namespace

// A single item shows its bare name, while three of them read as the name followed by ×3.
std::string StackView::label() const { return count > 1 ? name + " \u00d7" + std::to_string(count) : name; }

StackView viewOf(const PickUpItem& stack) {
    StackView view;
    std::shared_ptr<Item> item = stack.item;
    // An item with ID 0 counts as not filled in yet, so the database entry for the stack's own ID
    // stands in for it.
    if (!item || item->itemID == 0) {
        auto database = stack.world().resources().load<ItemDataBaseList>("ItemDatabase");
        item = database ? database->getItemByID(stack._ItemID) : nullptr;
    }
    if (item) {
        view.name = item->itemName;
        view.count = item->itemValue;
        view.icon = item->itemIcon.resourcePath;
    }
    // With no item or an unnamed one, the scene object's name is used so that the prompt still
    // names something.
    if (view.name.empty()) view.name = stack.object().name();
    return view;
}

// Finds the nearest active stack within reach and within aimDegrees of the view direction, or null
// if there is none, or no main camera or physics world.
PickUpItem* InteractionPrompt::aimedStack() const {
    const dw::CameraComponent* camera = dw::CameraComponent::main(world());
    dw::PhysicsWorld* physics = dw::PhysicsWorld::find(world());
    if (!camera || !physics) return nullptr;
    const glm::vec3 eye = camera->eyePosition();
    const glm::vec3 ahead = glm::normalize(camera->viewDirection());
    dw::QueryFilter filter;
    filter.hitTriggers = true;
    // The dot product of two unit vectors is the cosine of the angle between them, so comparing
    // cosines spares an acos per stack. For 10 degrees the limit is about 0.985, and smaller
    // values lie outside the cone.
    const float limit = std::cos(glm::radians(aimDegrees));
    PickUpItem* best = nullptr;
    // Starting at reach makes one comparison serve both as the range limit and as the search for
    // the nearest.
    float bestDistance = reach;
    // Stacks lie within a ball around the middle of the reach ahead of the eye.
    for (dw::Collider* collider : physics->overlapSphere(eye + ahead * (reach * 0.5f), reach * 0.5f, filter)) {
        // The collider may sit on a child of the stack. A stack met through several colliders
        // gives the same result each time.
        PickUpItem* stack = collider->object().getComponentInParent<PickUpItem>();
        if (!stack || !stack->object().activeInHierarchy()) continue;
        const glm::vec3 to = stack->object().position() - eye;
        const float distance = glm::length(to);
        // The overlap went by colliders, but this goes by the object's own position, which can lie
        // beyond reach. Zero distance is ruled out first, before the division.
        if (distance <= 0.0f || distance > bestDistance || glm::dot(to / distance, ahead) < limit) continue;
        best = stack;
        bestDistance = distance;
    }
    return best;
}

// Returns an empty text when there is nothing to say: no attack component, no active target, a
// dead animal or a tag without a row in the table.
std::string InteractionPrompt::strikeText() {
    dw::SceneObject* body = player.get();
    auto* attack = body ? body->getComponent<dw::fps::PlayerAttack>() : nullptr;
    if (!attack) return {};
    const std::optional<dw::fps::ScanHit> hit = attack->aimedAt();
    dw::SceneObject* target = hit ? hit->target.get() : nullptr;
    if (!target || !target->activeInHierarchy()) return {};
    const dw::fps::WeaponSwitcher* switcher = attack->switcher.get();
    const dw::fps::Weapon* inHand = switcher ? switcher->activeWeapon() : nullptr;
    const std::string tool = inHand ? inHand->weaponName() : std::string();
    // Animals are handled before the tags, so a creature is not looked up in kStrikes whatever its
    // tag.
    if (const auto* animal = target->getComponentInParent<dw::fps::Creature>()) {
        if (animal->isDead()) return {};
        const bool armed = std::find(std::begin(kHuntingTools), std::end(kHuntingTools), tool) != std::end(kHuntingTools);
        return armed ? "Hold to strike" : "Hunting takes a knife, a bow or an axe in hand";
    }
    for (const Strike& strike : kStrikes) {
        if (target->tag() == strike.tag) return tool == strike.tool ? strike.doing : strike.needs;
    }
    return {};
}

// The first option that applies wins. Besides choosing, this sets the picture on the pickup button
// when the zone option is taken.
InteractionPrompt::Choice InteractionPrompt::choose() {
    Choice choice;
    if (PickUpItem* aimed = aimedStack()) {
        choice.text = "Pick up " + viewOf(*aimed).label();
        choice.key = useKey;
        choice.act = Choice::Act::Aimed;
        choice.stack = aimed;
        return choice;
    }
    dw::SceneObject* button = pickupButton.get();
    TargetsInRange* zone = zoneOf(player.get());
    if (button && button->activeInHierarchy() && zone && !zone->targets.empty()) {
        // A first target that no longer exists drops through to the offers; the ones behind it are
        // not tried.
        if (PickUpItem* first = zone->targets.front().get()) {
            const StackView view = viewOf(*first);
            if (dw::Image* icon = pickupIcon.get(); icon && !view.icon.empty()) icon->setSprite(view.icon);
            choice.text = "Pick up " + view.label();
            choice.key = useKey;
            choice.act = Choice::Act::Zone;
            choice.button = button;
            return choice;
        }
    }
    for (const Offer& offer : offers) {
        dw::SceneObject* shown = offer.button.get();
        // An offer counts only while its button is visible in the scene, and the order of the list
        // settles which of several is shown.
        if (!shown || !shown->activeInHierarchy()) continue;
        choice.text = offer.caption;
        choice.key = useKey;
        choice.act = Choice::Act::Offer;
        choice.button = shown;
        return choice;
    }
    choice.text = strikeText();
    // Tests for the prefix: "Hold to chop" gets the attack key, while "An axe fells trees" stays a
    // plain hint without one.
    if (choice.text.rfind("Hold", 0) == 0) choice.key = attackKey;
    return choice;
}

void InteractionPrompt::act(const Choice& choice) {
    switch (choice.act) {
        case Choice::Act::Aimed:
            if (PickUpItem* stack = choice.stack.get()) {
                TargetsInRange* zone = zoneOf(player.get());
                // Without a zone the iterator is a mere placeholder; the test of zone below comes
                // first, so it is not compared.
                auto inZone = zone ? std::find_if(zone->targets.begin(), zone->targets.end(),
                                                  [stack](const dw::Ref<PickUpItem>& t) { return t.get() == stack; })
                                   : std::vector<dw::Ref<PickUpItem>>::iterator{};
                if (GameController* controller = GameController::_instance.get()) controller->PickupItemOnGround();
                if (zone && inZone != zone->targets.end()) {
                    // The pickup button's own way, with this stack first in line.
                    std::rotate(zone->targets.begin(), inZone, inZone + 1);
                    // The rotation has put the chosen stack at the front and kept the others in
                    // order: picking C from A, B, C gives C, A, B.
                    zone->PickItemsFromGround();
                } else {
                    // A stack that can be aimed at but lies outside the zone is not in its list,
                    // so it is picked up directly.
                    stack->Test_Pickup();
                }
            }
            break;
        case Choice::Act::Zone:
        case Choice::Act::Offer:
            // Both cases go through the on-screen button, so the key does what pressing that
            // button does.
            if (dw::SceneObject* button = choice.button.get()) pressControl(*button);
            break;
        case Choice::Act::None:
            break;
    }
}

// An empty text hides the whole panel. On touch, or for a choice without a key, the words stay and
// only the key cap goes.
void InteractionPrompt::show(const Choice& choice) {
    m_text = choice.text;
    const dw::InputState& input = dw::InputState::of(world());
    const bool touch = input.device() == dw::InputDevice::Touch;
    if (dw::SceneObject* shown = panel.get()) shown->setActive(!m_text.empty());
    if (dw::Text* text = words.get()) text->setText(m_text);
    const std::string label = choice.key.empty() || touch ? std::string() : keyLabel(world(), choice.key);
    if (dw::SceneObject* cap = keyCap.get()) {
        cap->setActive(!label.empty());
        if (auto* picture = cap->getComponent<dw::Image>(); picture && !label.empty()) picture->setSprite(keyCapSprite(world(), choice.key));
    }
    if (dw::Text* text = keyText.get()) {
        text->setText(label);
        // Dark on a key cap, white on a pad button's coloured face.
        const bool face = keyCapSprite(world(), choice.key) != "Hud/KeyCap";
        text->setColour(face ? dw::Colour{1.0f, 1.0f, 1.0f, 1.0f} : dw::Colour{0.18f, 0.13f, 0.08f, 1.0f});
    }
}

void InteractionPrompt::onUpdate() {
    const Choice choice = choose();
    // Only the use key acts here. A choice carrying the attack key just informs the player.
    if (!choice.key.empty() && choice.key == useKey && dw::InputState::of(world()).wasPressedThisFrame(useKey)) {
        act(choice);
        // Chosen again because the action may have taken the stack or hidden the button, and the
        // old words would otherwise remain for this frame.
        show(choose());
        return;
    }
    show(choice);
}

} // namespace frontend::hud
