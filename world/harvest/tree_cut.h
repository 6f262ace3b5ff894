#pragma once

#include <cstdint>

#include "platform/engine/component.h"

// A tree that the axe fells: every hit costs stamina and, up to the fifth, gives two wood; the
// fifth wears the axe by one use and topples the tree, which then flickers and vanishes. Hit
// counts start over whenever the scene is loaded.
class TreeCut : public dw::Component {
public:
    static constexpr std::int32_t kHitsToFell = 5;
    static constexpr std::int32_t kWoodPerHit = 2;

    std::int32_t hitcount = 0;  // hits taken since the scene was loaded

    // One axe hit. A player out of stamina does nothing to the tree, not even count the hit.
    void increaseCounter();
};
