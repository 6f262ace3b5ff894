#pragma once

#include <cstdint>
#include <string_view>

// The stack rules of a drop of one stack onto another, in one place for every drop path (the bag
// and the storage box, the hotbar, the crafting grid). Counts in, counts out: what the item
// objects and the panels do about it is the caller's.
namespace inventory {

enum class StackRule {
    Merge,               // the target takes all; the dragged stack is used up
    Overflow,            // the dragged stack fills up, the target keeps the rest; they swap
    OntoItself,          // dropped on its own item: nothing changes
    FullAgainstPartial,  // the target fills up, the dragged stack keeps the rest; they swap
    DifferentItems,      // counts stay; what happens is the drop path's own rule
    Refused,             // no rule fits: the dragged item goes back where it came from
};

struct StackSide {
    std::string_view name;
    std::int32_t count = 0;
    std::int32_t maxStack = 0;
};

struct StackDrop {
    StackRule rule = StackRule::Refused;
    // The counts afterwards; a stack used up has 0.
    std::int32_t dragged = 0;
    std::int32_t target = 0;
    // The two item objects trade slots (the dragged one ends where the target was).
    bool swap = false;
    // The dragged item object goes: its units are all in the target now.
    bool draggedUsedUp = false;
};

// sameRecord: both sides are the very same stack. stackable: the receiving main panel shows
// counts, which a merge or an overflow needs. The two stacks hold as many units afterwards as
// before, always: a rule that would make or lose units (counts above the stack limit, from some
// damaged value) is refused instead.
StackDrop resolveStackDrop(const StackSide& dragged, const StackSide& target, bool sameRecord, bool stackable);

} // namespace inventory
