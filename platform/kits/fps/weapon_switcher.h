#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw::fps {

class Weapon;

// Holds the player's weapons (every Weapon below its object, hidden ones included, in scene
// order) and keeps exactly one of them in hand: its object shown, the others hidden.
//
// Selecting puts the weapon in hand away, waits switchTime and draws the chosen one; during the
// wait no weapon is in hand. Only an owned weapon can be selected; asking for one that is not
// owned, or for a number the set does not have, changes nothing. A newer selection overrides one
// still under way. Every completed selection raises weaponSelected with the weapon's number, also
// when it was already in hand (the attack button shows its icon from it).
class WeaponSwitcher : public Component {
public:
    float switchTime = 0.3f;
    // Drawn at once when play starts, when the set has it and it is owned.
    int startWeaponId = 0;

    // The select-weapon routine. Start it on any component; select() starts it on this one.
    Routine selectWeapon(int weaponId);
    void select(int weaponId);

    // The weapon in hand; nullptr while switching or when none is.
    Weapon* activeWeapon() const { return m_active.get(); }
    // Its number, or -1 when none is in hand.
    int activeWeaponId() const;
    bool isSwitching() const { return m_switching; }

    // The whole set, in scene order, hidden weapons included.
    std::vector<Weapon*> weapons() const;
    Weapon* weapon(int weaponId) const;

    Event<int> weaponSelected;

protected:
    void onStart() override;
    // Hiding the switcher ends a switch under way; nothing is in hand until the next selection.
    void onDisable() override { m_switching = false; }

private:
    void hold(Weapon* weapon);
    // Handles the selections that need no wait; false when the routine has to draw the weapon.
    bool selectAtOnce(int weaponId);

    Ref<Weapon> m_active;
    std::uint64_t m_selection = 0;  // counts selections, so an overridden one stops
    bool m_switching = false;
};

} // namespace dw::fps
