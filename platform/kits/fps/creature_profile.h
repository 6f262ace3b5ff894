#pragma once

#include <string_view>

#include "platform/kits/fps/creature.h"

namespace dw::fps {

// The tuning of one kind of animal. The names are the animals' object names in the scene.
struct CreatureProfile {
    std::string_view name;
    CreatureTemper temper;
    float hitPoints;
    float walkSpeed;
    float runSpeed;
    float senseRange;
    float biteDamage;
    float biteCooldown;
};

// "Rabbit", "Stag", "CROCODILE", "Wolf" or "Bear"; nullptr for any other name.
const CreatureProfile* creatureProfile(std::string_view name);

// Copies the profile's values into the creature's fields (before it is created, so that its hit
// points start full).
void applyProfile(Creature& creature, const CreatureProfile& profile);

} // namespace dw::fps
