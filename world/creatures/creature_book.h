#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/kits/fps/creature.h"

namespace world {

// One kind of animal of the island: its object name (what the hunting rule reads), the model it
// wears and the numbers it lives by.
struct CreatureKind {
    std::string name;
    std::string model;
    dw::fps::CreatureTemper temper = dw::fps::CreatureTemper::Prey;
    float hitPoints = 50.0f;
    float walkSpeed = 1.5f;
    float runSpeed = 5.0f;
    float senseRange = 12.0f;
    float biteDamage = 0.0f;
    float biteCooldown = 1.5f;
    float runEndurance = 0.0f;  // seconds of running before it tires; 0 never tires
    float windedTime = 3.0f;
    float hitRadius = 0.6f;     // the sphere weapons hit

    // Copies the numbers into a creature that is not yet created.
    void applyTo(dw::fps::Creature& creature) const;
};

// A herd: how many of one kind live on the island at a time, and in which band around its centre,
// the start of the mission named by centre (the camp of mission 5 unless told otherwise).
// During a mission that hunts this kind the herd is huntCount strong instead.
struct Herd {
    std::string animal;
    int count = 0;
    int huntCount = 0;
    float nearest = 10.0f;
    float farthest = 50.0f;
    bool shore = false;  // keeps to the beach instead of the land above it
    int centre = 5;
};

// The data asset "Creatures": the kinds, the herds, and how dead animals come back. An animal
// that died returns returnDelay seconds after its body vanished, at a spot of its band at least
// returnDistance from the player and behind the player's view, so no one sees it appear.
struct CreatureBook {
    std::vector<CreatureKind> kinds;
    std::vector<Herd> herds;
    float returnDelay = 20.0f;
    float returnDistance = 35.0f;

    const CreatureKind* kind(std::string_view name) const;
};

bool loadAsset(const nlohmann::json& in, CreatureBook& out, std::string& whyNot);

} // namespace world
