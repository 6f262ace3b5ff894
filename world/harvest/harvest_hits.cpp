/*
 * Passes the first-person kit's hit reports on to the tree, rock or palm that was hit. Enabling
 * finds a PlayerAttack and subscribes harvest() to its hitReported event, starting tries once more
 * if none was found, and disabling drops the subscription. Each report is matched by collider tag
 * and weapon name, and the increaseCounter() of the matching component does the rest.
 */
#include "world/harvest/harvest_hits.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/player_attack.h"
#include "world/harvest/coconut_cut.h"
#include "world/harvest/stone_cut.h"
#include "world/harvest/tree_cut.h"

void HarvestHits::onEnable() { listen(); }

void HarvestHits::onStart() {
    // Built outside a construction scope, the attack may have been added after this.
    if (!m_listening) listen();
    if (!m_listening) dw::log::error("HarvestHits on '{}': no PlayerAttack to listen to; nothing is harvested",
                                     object().name());
}

void HarvestHits::onDisable() {
    // The callback holds a plain pointer to this component, so the subscription has to end here.
    // Clearing the flag as well keeps it true only while subscribed.
    m_hits.reset();
    m_listening = false;
}

void HarvestHits::listen() {
    // A reference already set or found earlier is kept when the component is enabled again.
    if (!attack) {
        attack = object().getComponentInChildren<dw::fps::PlayerAttack>(true);
    }
    if (!attack) {
        attack = world().findComponent<dw::fps::PlayerAttack>(true);
    }
    dw::fps::PlayerAttack* source = attack.get();
    if (!source) return;
    m_hits = source->hitReported.subscribeScoped([this](const dw::fps::HitReport& hit) { harvest(hit); });
    m_listening = true;
}

void HarvestHits::harvest(const dw::fps::HitReport& hit) {
    // Looked up afresh for each test: a handler may hide or take away what was hit.
    auto target = [&hit]() -> dw::SceneObject* {
        dw::SceneObject* object = hit.target.get();
        return object && object->activeInHierarchy() ? object : nullptr;
    };
    if (hit.colliderTag == "Wood" && hit.weaponName == "Axe") {
        if (TreeCut* tree = target() ? target()->getComponent<TreeCut>() : nullptr) tree->increaseCounter();
    }
    if (hit.colliderTag == "Stone" && hit.weaponName == "PickAxe") {
        if (StoneCut* rock = target() ? target()->getComponent<StoneCut>() : nullptr) rock->increaseCounter();
    }
    if (hit.colliderTag == "Coconut" && hit.weaponName == "Axe") {
        if (CoconutCut* palm = target() ? target()->getComponent<CoconutCut>() : nullptr) palm->increaseCounter();
    }
}
