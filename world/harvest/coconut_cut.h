#pragma once

#include <cstdint>

#include "platform/engine/component.h"

// A coconut palm that the axe fells in three hits, each giving wood and coconuts; the third
// wears the axe by one use, like a tree. Later hits give nothing.
class CoconutCut : public dw::Component {
public:
    static constexpr std::int32_t kHitsToFell = 3;
    static constexpr std::int32_t kWoodPerHit = 2;
    static constexpr std::int32_t kCoconutsPerHit = 4;

    std::int32_t hitcount = 0;  // hits taken since the scene was loaded

    // One axe hit. It costs stamina while there is some, but is never refused for want of it.
    void increaseCounter();
    // Hide the wood and coconut pickup images; the images' own animations call them at their end.
    void Wood();
    void Coconut();
};
