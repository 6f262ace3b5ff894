/*
 * Shows the child object that matches the weapon in hand and tilts the whole group during a swing.
 * Each late update works this out afresh from the switcher, camera and attack.
 */
#include "world/held_tool_view.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"

// Later rotations all start from this one, so swings never add up.
void HeldToolView::onCreate() { m_rest = object().localRotation(); }

void HeldToolView::onLateUpdate() {
    const dw::fps::WeaponSwitcher* hands = switcher.get();
    const dw::fps::Weapon* weapon = hands ? hands->activeWeapon() : nullptr;
    // Without a camera reference the view counts as first person.
    const bool firstPerson = !camera || !camera->thirdPerson();
    const bool held = weapon && weapon->object().activeInHierarchy() && firstPerson;
    for (dw::SceneObject* tool : object().children()) {
        const bool shown = held && tool->name() == weapon->weaponName();
        if (tool->activeSelf() != shown) tool->setActive(shown);
    }
    const bool swinging = attack && attack->isSwinging();
    object().setLocalRotation(
        swinging ? m_rest * glm::angleAxis(glm::radians(-swingDegrees), glm::vec3(1.0f, 0.0f, 0.0f)) : m_rest);
}
