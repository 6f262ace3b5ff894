// Hunting: what a kill counts towards the story, what it yields and what it costs the weapon.
#include "gameplay/game_controller.h"

#include "gameplay/mission_table.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>

using persistence::SlotKeys;

namespace {

constexpr std::int32_t kMeatItem = 46;
constexpr std::int32_t kRawhideItem = 41;
constexpr std::int32_t kRabbitMeat = 1;
constexpr std::int32_t kLargeMeat = 2;
constexpr std::int32_t kLargeRawhide = 1;
constexpr float kKnifeGaugePerKill = 0.35f;
constexpr float kBowGaugePerKill = 0.3f;

// The animals that give two meat and a rawhide; every other name gives nothing.
constexpr std::array<std::string_view, 4> kLargeAnimals{"CROCODILE", "Stag", "Bear", "Wolf"};

void lower(const dw::Ref<dw::Image>& gauge, float step) {
    if (dw::Image* fill = gauge.get()) {
        fill->setFillAmount(fill->fillAmount() - step);
    }
}

} // namespace


void GameController::animalKilled(std::string_view animalName) {
    // The mission's hunting task counts kills of its own kind of animal, until its quantity.
    const gameplay::MissionGoal* hunt =
        gameplay::missionTable(world()).goalOfKind(SlotKeys::getInt("Mission"), "kills");
    auto countForTheMission = [&] {
        if (!hunt || hunt->item != animalName) return;
        SlotKeys::setInt("AllCounter", SlotKeys::getInt("AllCounter") + 1);
        MissionsHandler(hunt->target);
    };
    if (animalName == "Rabbit") {
        countForTheMission();
        additeminventory(kMeatItem, kRabbitMeat);
        dw::show(Meat_Animated, true);
    } else if (std::find(kLargeAnimals.begin(), kLargeAnimals.end(), animalName) != kLargeAnimals.end()) {
        countForTheMission();
        dw::show(Meat_Animated, true);
        additeminventory(kMeatItem, kLargeMeat);
        additeminventory(kRawhideItem, kLargeRawhide);
    }

    // The weapon that made the kill wears; the knife is looked at first.
    auto inHand = [this](std::string_view name) {
        for (const dw::Ref<dw::fps::Weapon>& entry : weaponBehaviors) {
            const dw::fps::Weapon* weapon = entry.get();
            if (weapon && weapon->weaponName() == name && weapon->object().activeInHierarchy()) {
                return true;
            }
        }
        return false;
    };
    if (inHand("Knife")) {
        ++knifecountattack;
        SlotKeys::setInt("KnifeCount", knifecountattack);
        lower(Knife_Fill, kKnifeGaugePerKill);
        Weapons_Reset();
    } else if (inHand("Bow")) {
        ++bowcountattack;
        SlotKeys::setInt("BowCount", bowcountattack);
        lower(Bow_Fill, kBowGaugePerKill);
        Weapons_Reset();
    }
}

bool GameController::aimedShot(dw::fps::Creature& target) {
    if (target.isDead() || !target.object().activeInHierarchy()) return false;
    dw::SceneObject* player = PlayerObj.get();
    auto* attack = player ? player->getComponentInChildren<dw::fps::PlayerAttack>(true) : nullptr;
    dw::fps::WeaponSwitcher* switcher = obj.get();
    const dw::fps::Weapon* weapon = switcher ? switcher->activeWeapon() : nullptr;
    if (!attack || !weapon || !weapon->object().activeInHierarchy()) return false;
    // The weapon in hand decides as for any other blow: its reach, and its pace between blows.
    const glm::vec3 at = target.object().position();
    const glm::vec3 from = player->position();
    if (glm::length(glm::vec2(at.x - from.x, at.z - from.z)) > weapon->reach) return false;
    const double now = world().time().time;
    if (now < m_nextAimedShot) return false;
    m_nextAimedShot = now + weapon->cooldown;
    attack->reportHit(target.object(), at, *weapon);
    return target.isDead();
}
