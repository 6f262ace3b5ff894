// The stack rules of a drop onto another item: counts in, counts out, units never made or lost.
#include "inventory/drag/stack_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using inventory::StackRule;

// One row of the table: the two sides and flags that go in, then the expected result. Rows are
// filled by position, so swapping two neighbouring fields of the same type would still compile and
// silently change what each row means.
struct Case {
    const char* what;
    inventory::StackSide dragged;
    inventory::StackSide target;
    bool sameRecord;
    bool stackable;
    StackRule rule;
    // The counts follow the records, not the slots. For 6 onto 5 of 10 the dragged record ends at
    // 10 and the target at 1, with the swap reported separately.
    std::int32_t draggedAfter;
    std::int32_t targetAfter;
    bool swap;
    bool usedUp;
};

// Turns a rule into words so that a failed comparison prints the rule's name instead of a number.
const char* name(StackRule rule) {
    switch (rule) {
    case StackRule::Merge: return "merge";
    case StackRule::Overflow: return "overflow";
    case StackRule::OntoItself: return "onto itself";
    case StackRule::FullAgainstPartial: return "full against partial";
    case StackRule::DifferentItems: return "different items";
    case StackRule::Refused: return "refused";
    }
    return "?";
}

TEST(StackRules, EachDropResolvesByItsRow) {
    // The limits are tried from both sides: 5 + 5 = 10 still merges, while 6 + 5 = 11 overflows
    // into 10 and 1. Two full stacks keep their counts and count as different items. With
    // stackable false, the same 6 and 5 leave 1 on the dragged record and 10 on the target, the
    // reverse of the overflow row.
    const Case cases[] = {
        {"4 onto 5 of 10: merge", {"Wood", 4, 10}, {"Wood", 5, 10}, false, true, StackRule::Merge, 0, 9, false, true},
        {"5 onto 5 of 10: merge to full", {"Wood", 5, 10}, {"Wood", 5, 10}, false, true, StackRule::Merge, 0, 10, false,
         true},
        {"6 onto 5 of 10: overflow", {"Wood", 6, 10}, {"Wood", 5, 10}, false, true, StackRule::Overflow, 10, 1, true,
         false},
        {"9 onto 9 of 10: overflow", {"Wood", 9, 10}, {"Wood", 9, 10}, false, true, StackRule::Overflow, 10, 8, true,
         false},
        {"a stack onto itself", {"Wood", 4, 10}, {"Wood", 4, 10}, true, true, StackRule::OntoItself, 4, 4, false, false},
        {"itself, counts not shown", {"Wood", 4, 10}, {"Wood", 4, 10}, true, false, StackRule::OntoItself, 4, 4, false,
         false},
        {"full 10 onto 3", {"Wood", 10, 10}, {"Wood", 3, 10}, false, true, StackRule::FullAgainstPartial, 3, 10, true,
         false},
        {"3 onto a full 10", {"Wood", 3, 10}, {"Wood", 10, 10}, false, true, StackRule::FullAgainstPartial, 3, 10, true,
         false},
        {"full onto full", {"Wood", 10, 10}, {"Wood", 10, 10}, false, true, StackRule::DifferentItems, 10, 10, true,
         false},
        {"different items", {"Wood", 7, 50}, {"Stone", 2, 50}, false, true, StackRule::DifferentItems, 7, 2, true,
         false},
        {"onto an empty slot's blank record", {"Wood", 7, 50}, {"", 1, 1}, false, true, StackRule::DifferentItems, 7, 1,
         true, false},
        {"counts not shown, sum fits: no row", {"Wood", 4, 10}, {"Wood", 5, 10}, false, false, StackRule::Refused, 4, 5,
         false, false},
        {"counts not shown, sum over: full against partial", {"Wood", 6, 10}, {"Wood", 5, 10}, false, false,
         StackRule::FullAgainstPartial, 1, 10, true, false},
        // From a damaged value: no row may make or lose units, so the drop is refused.
        {"above the limit onto a partial", {"Wood", 5000, 100}, {"Wood", 7, 100}, false, true, StackRule::Refused, 5000, 7,
         false, false},
        {"partial onto above the limit", {"Wood", 7, 100}, {"Wood", 5000, 100}, false, true, StackRule::Refused, 7, 5000,
         false, false},
        {"counts near the top of the range", {"Wood", 2147483000, 2147483647}, {"Wood", 2147483000, 2147483647}, false,
         true, StackRule::Overflow, 2147483647, 2147482353, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const inventory::StackDrop drop = inventory::resolveStackDrop(c.dragged, c.target, c.sameRecord, c.stackable);
        EXPECT_STREQ(name(drop.rule), name(c.rule));
        EXPECT_EQ(drop.dragged, c.draggedAfter);
        EXPECT_EQ(drop.target, c.targetAfter);
        EXPECT_EQ(drop.swap, c.swap);
        EXPECT_EQ(drop.draggedUsedUp, c.usedUp);
        // When both sides are the same record, the two counts are one stack seen twice, so their
        // sum is not a number of units.
        if (!c.sameRecord) {
            // The sum is taken in 64 bits because the last row adds 2147483000 twice. That makes
            // 4294966000, too much for 32 bits, and it must equal 2147483647 + 2147482353.
            EXPECT_EQ(std::int64_t{drop.dragged} + drop.target, std::int64_t{c.dragged.count} + c.target.count)
                << "units are neither made nor lost";
        }
    }
}

} // namespace
