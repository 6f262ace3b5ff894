#pragma once

#include "inventory/item.h"

#include <cstdint>
#include <memory>
#include <vector>

class GameController;

// The goals of the missions that ask for a stack carried in the bag (the mission table's "stack"
// goals: 10 apples, 4 coconuts, 20 apples, 5 leather, 5 screws). They are looked at whenever the
// bag's stacks change, whatever changed them (a pickup, the crafting grid, a station).
//
// Each stack is tested on its own: three stacks of 8 apples never make 20. A counter keeps its
// value after a test passed and goes back to 0 only when one fails, so a goal met once is met
// again at the next change until the mission moves on.
class MissionGoals {
public:
    void bagChanged(GameController& controller, const std::vector<std::shared_ptr<Item>>& stacks);

    std::int32_t applecount = 0;
    std::int32_t coconutcount = 0;
};
