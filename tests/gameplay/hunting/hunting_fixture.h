#pragma once
// The GamePlay scene with tools in hand and animals to hunt: kills go through the kit's own hit
// routine, so the tool gate, the once-per-animal report and the controller's rules all take part.

#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"

#include <initializer_list>
#include <string>

namespace gameplay_test {

class HuntingTest : public GamePlaySceneTest {
protected:
    static void own(std::initializer_list<const char*> keys) {
        for (const char* key : keys) persistence::SlotKeys::setString(key, "Yes");
    }
    // Draws the weapon through the toolbar button that shows its sprite.
    void draw(const std::string& tool) {
        for (const auto& button : gc().ToolBar_Button) {
            if (button->activeSelf() && button->getComponent<dw::Image>()->sprite() == tool) {
                click(*button);
                run(0.5f);
                return;
            }
        }
        ADD_FAILURE() << tool << " is not on the toolbar";
    }
    void putAway() {
        gc().obj->select(dw::fps::weapon_id::kHands);
        run(0.5f);
    }
    // An animal that one hit of any weapon kills, standing still where nothing else reaches it.
    dw::fps::Creature& animal(const std::string& name, float hitPoints = 1.0f) {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& body = world.createObject(name);
        body.setPosition({500.0f, 0.0f, 500.0f});
        auto& creature = body.addComponent<dw::fps::Creature>();
        creature.maximumHitPoints = hitPoints;
        creature.vanishDelay = -1.0f;
        return creature;
    }
    // One hit of the weapon in hand, as the kit's swing delivers it.
    void hit(dw::fps::Creature& target) {
        dw::fps::Weapon* weapon = gc().obj->activeWeapon();
        ASSERT_NE(weapon, nullptr) << "no weapon in hand";
        gc().PlayerObj->getComponent<dw::fps::PlayerAttack>()->reportHit(target.object(), target.object().position(),
                                                                        *weapon);
    }
    void kill(const std::string& name) { hit(animal(name)); }
    // Units of the item carried in the bag, over all its stacks.
    int carried(const std::string& itemName) {
        int units = 0;
        for (dw::SceneObject* slot : gc()._inventory->slots()) {
            ItemOnObject* holder = Inventory::itemIn(*slot);
            if (holder && holder->item && holder->item->itemName == itemName) units += holder->item->itemValue;
        }
        return units;
    }
    static int allCounter() { return persistence::SlotKeys::getInt("AllCounter"); }
    static int mission() { return persistence::SlotKeys::getInt("Mission"); }
};

} // namespace gameplay_test
