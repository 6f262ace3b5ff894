#include "platform/kits/fps/creature_profile.h"

namespace dw::fps {

namespace {

// Prey outruns a walking player but not a sprinting one for long; the crocodile is slow on land
// and hits hard, the wolf is fast with light bites, the bear is a wall of hit points.
constexpr CreatureProfile kProfiles[] = {
    {"Rabbit", CreatureTemper::Prey, 20.0f, 1.2f, 6.0f, 8.0f, 0.0f, 0.0f},
    {"Stag", CreatureTemper::Prey, 60.0f, 1.5f, 7.5f, 14.0f, 0.0f, 0.0f},
    {"CROCODILE", CreatureTemper::Predator, 80.0f, 1.0f, 3.5f, 10.0f, 15.0f, 2.0f},
    {"Wolf", CreatureTemper::Predator, 60.0f, 1.5f, 6.0f, 18.0f, 8.0f, 1.2f},
    {"Bear", CreatureTemper::Predator, 150.0f, 1.2f, 5.0f, 14.0f, 20.0f, 2.0f},
};

} // namespace

const CreatureProfile* creatureProfile(std::string_view name) {
    for (const CreatureProfile& p : kProfiles) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

void applyProfile(Creature& creature, const CreatureProfile& profile) {
    creature.temper = profile.temper;
    creature.maximumHitPoints = profile.hitPoints;
    creature.walkSpeed = profile.walkSpeed;
    creature.runSpeed = profile.runSpeed;
    creature.senseRange = profile.senseRange;
    if (profile.temper == CreatureTemper::Predator) {
        creature.biteDamage = profile.biteDamage;
        creature.biteCooldown = profile.biteCooldown;
    } else {
        creature.biteDamage = 0.0f;
    }
}

} // namespace dw::fps
