#include "platform/kits/fps/weapon_switcher.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/weapon.h"

namespace dw::fps {

std::vector<Weapon*> WeaponSwitcher::weapons() const {
    return object().getComponentsInChildren<Weapon>(true);
}

Weapon* WeaponSwitcher::weapon(int weaponId) const {
    for (Weapon* w : weapons()) {
        if (w->weaponId == weaponId) return w;
    }
    return nullptr;
}

int WeaponSwitcher::activeWeaponId() const {
    const Weapon* w = activeWeapon();
    return w ? w->weaponId : -1;
}

void WeaponSwitcher::hold(Weapon* chosen) {
    for (Weapon* w : weapons()) {
        if (w != chosen) w->object().setActive(false);
    }
    if (chosen) chosen->object().setActive(true);
    m_active = Ref<Weapon>(chosen);
}

void WeaponSwitcher::onStart() {
    Weapon* first = weapon(startWeaponId);
    hold(first && first->owned ? first : nullptr);
    if (first && first->owned) weaponSelected.raise(first->weaponId);
}

bool WeaponSwitcher::selectAtOnce(int weaponId) {
    const Weapon* target = weapon(weaponId);
    if (!target) {
        log::info("weapon switcher: no weapon number {} in the set; kept the one in hand", weaponId);
        return true;
    }
    if (!target->owned) {
        log::info("weapon switcher: '{}' is not owned; kept the one in hand", target->weaponName());
        return true;
    }
    if (m_active.get() != target) return false;
    ++m_selection;  // overrides nothing under way (none is while a weapon is in hand), but stays in step
    weaponSelected.raise(weaponId);
    return true;
}

void WeaponSwitcher::select(int weaponId) {
    // Selections that finish at once are done here rather than as a routine that ends as it starts.
    if (!selectAtOnce(weaponId)) startRoutine(selectWeapon(weaponId));
}

Routine WeaponSwitcher::selectWeapon(int weaponId) {
    if (selectAtOnce(weaponId)) co_return;
    Ref<Weapon> chosen(weapon(weaponId));
    const std::uint64_t selection = ++m_selection;
    m_switching = true;
    hold(nullptr);
    co_await wait::seconds(switchTime);
    // A newer selection took over, or the weapon went away or stopped being owned meanwhile.
    if (selection != m_selection) co_return;
    m_switching = false;
    if (!chosen || !chosen->owned) co_return;
    hold(chosen.get());
    weaponSelected.raise(weaponId);
}

} // namespace dw::fps
