#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace dw::fps {
class PlayerAttack;
struct HitReport;
} // namespace dw::fps

// The game's part of the first-person kit's hit routine: after the kit has dealt its own damage,
// a hit whose collider tag and weapon name match a harvesting pair goes to the harvesting
// component of the object that was hit.
//
//   tag "Wood"    + weapon "Axe"     -> TreeCut
//   tag "Stone"   + weapon "PickAxe" -> StoneCut
//   tag "Coconut" + weapon "Axe"     -> CoconutCut
//
// Any other hit, a hit on an object without that component, or on one already hidden, does
// nothing here. Put one on the player, next to its PlayerAttack.
class HarvestHits : public dw::Component {
public:
    // The attack whose hits are harvested: unless set, the one on this object or below it
    // (hidden ones included), else the first in the scene, looked up when enabled.
    dw::Ref<dw::fps::PlayerAttack> attack;

    // Handles one hit report; the subscription calls it.
    void harvest(const dw::fps::HitReport& hit);

protected:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

private:
    void listen();

    dw::ScopedSubscription m_hits;
    bool m_listening = false;
};
