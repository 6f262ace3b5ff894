/*
 * Chooses the rule for dropping one stack on another and works out both counts afterwards. The sum
 * and its remainder against the dragged stack's limit come first, then one branch sets the rule,
 * and a last check falls back to a refusal if units were made or lost. Only the returned StackDrop
 * carries the result.
 */
#include "inventory/drag/stack_rules.h"

#include <cstdint>

namespace inventory {

StackDrop resolveStackDrop(const StackSide& dragged, const StackSide& target, bool sameRecord, bool stackable) {
    StackDrop drop;
    drop.dragged = dragged.count;
    drop.target = target.count;
    if (sameRecord) {
        drop.rule = StackRule::OntoItself;
        return drop;
    }
    const bool sameName = dragged.name == target.name;
    const bool bothBelow = sameName && dragged.count < dragged.maxStack && target.count < target.maxStack;
    const bool canStack = bothBelow && stackable;
    // In 64 bits: two counts near the top of the range must not wrap into a small sum.
    const std::int64_t sum = std::int64_t{dragged.count} + target.count;
    const bool fits = sameName && sum <= dragged.maxStack;
    const std::int64_t remainder = dragged.maxStack > 0 ? sum % dragged.maxStack : 0;

    if (canStack && fits) {
        drop.rule = StackRule::Merge;
        drop.target = static_cast<std::int32_t>(sum);
        drop.dragged = 0;
        drop.draggedUsedUp = true;
    } else if (canStack && remainder >= 1) {
        // With a limit of 10, 7 dragged onto 6 makes 13: the dragged stack becomes 10, the target
        // 3.
        drop.rule = StackRule::Overflow;
        drop.dragged = dragged.maxStack;
        drop.target = static_cast<std::int32_t>(remainder);
        drop.swap = true;
    } else if (!canStack && sameName && !fits && remainder >= 1) {
        // With a limit of 10, a full 10 dragged onto 4 makes 14: the target becomes 10, the
        // dragged stack 4.
        drop.rule = StackRule::FullAgainstPartial;
        drop.target = target.maxStack;
        drop.dragged = static_cast<std::int32_t>(remainder);
        drop.swap = true;
    } else if (!canStack && (!sameName || (remainder == 0 && !fits))) {
        // Two full stacks of one item (10 and 10, remainder 0) also come here and just trade
        // places.
        drop.rule = StackRule::DifferentItems;
        drop.swap = true;
    } else {
        drop.rule = StackRule::Refused;
    }
    if (std::int64_t{drop.dragged} + drop.target != sum) {
        // Only counts above the limit get here: keep both stacks as they are.
        drop = StackDrop{};
        drop.dragged = dragged.count;
        drop.target = target.count;
    }
    return drop;
}

} // namespace inventory
