/*
 * Resets static values that outlive a scene, each through its owning class or namespace.
 */
#include "world/class_values.h"

#include "world/aim/look_at_enemy.h"
#include "world/blood_screen_effect.h"
#include "world/loot/random_chest_loot_system.h"
#include "world/loot/random_loot_system.h"
#include "world/stations/station_setup.h"

namespace world {

void resetClassValues() {
    BloodScreenEffect::ms_BloodAmount = 0.0f;
    // A target left above 0 would make the overlay glide back up from 0.
    BloodScreenEffect::ms_BloodFadeTargetAmount = 0.0f;
    stations::resetClassValues();
    LookAtEnemy::canShoot = false;
    RandomLootSystem::inventoryItemList.reset();
    RandomChestLootSystem::inventoryItemList.reset();
}

} // namespace world
