#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

// A rock that the pick axe breaks: the first two hits only chip it; from the third on each hit
// gives two stones. The third wears the pick axe by one use and the rock is hidden 0.8 s later,
// so hits in that moment still give stones.
class StoneCut : public dw::Component {
public:
    static constexpr std::int32_t kHitsToBreak = 3;
    static constexpr std::int32_t kStonesPerHit = 2;
    static constexpr float kGoalDelay = 0.7f;   // from the breaking hit to the story goal test
    static constexpr float kHideDelay = 0.1f;   // and from there to hiding the rock

    std::int32_t hitcount = 0;  // hits taken since the scene was loaded
    // The rock's marker on the minimap; the tutorial's rock (named "Hint") takes it away when
    // broken. Scene content, may be unset.
    dw::Ref<dw::SceneObject> minimapMarker;

    // One pick axe hit. It costs stamina while there is some, but is never refused for want of it.
    void increaseCounter();

private:
    dw::Routine breakApart();
    // The broken rock's stones, on the ground where it stood until they are taken away.
    void leaveRubble();
};
