#pragma once
// The inventory's saved values have one writer. A container (the bag in use, the crafting grid
// that borrows from it, the equipment panel, a storage box) says under which slot key its stacks
// are saved; at the end of every frame, inside the store's commit, each key whose stacks differ
// from those it last wrote is written again, whole. Nothing else writes these keys, so a change
// can no longer be forgotten by some call site, and a move between two containers lands in one
// commit or not at all.

#include "inventory/item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace inventory {

class SavedContainer {
public:
    // The base name of the slot key its stacks are saved under ("DataInventory"), or empty
    // while it saves nothing (a bag not yet rebuilt, a panel that is not the bag in use).
    virtual std::string_view savedKey() const = 0;
    // Its place among the containers of one key: the key's own container is 0 and the key is
    // written only while that one is there; others follow it in the value ("DataInventory" holds
    // the bag, then what the crafting grid borrowed from it).
    virtual int savedOrder() const { return 0; }
    // Appends its stacks, in the order the saved value lists them.
    virtual void collectSavedStacks(std::vector<std::shared_ptr<Item>>& out) const = 0;
    // At the frame end, before anything is written, every container first settles what the
    // frame left half done (the hotbar's mirrors), then announces what changed (the bag to the
    // mission goals).
    virtual void settle() {}
    virtual void announce() {}

protected:
    ~SavedContainer() = default;
};

class SavedValues {
public:
    // A container joins when it is made and leaves when it dies; leaving first writes what
    // changed, so the last moves before a scene ends are kept.
    static void add(SavedContainer& container);
    static void remove(SavedContainer& container);

    // Settles and announces, then writes every key whose stacks changed since it was last
    // written (or read). Runs at every frame end before the store commits. An item being dragged
    // still counts in the container it came from, so a save never holds half a move.
    static void writeChanged();

    // What a key holds now, as a rebuild read it from the store: nothing is written for it until
    // its stacks differ from these.
    static void setWritten(std::string_view base, const std::vector<std::shared_ptr<Item>>& stacks);
    // The key's value is to be written at the next frame end even when its stacks are unchanged
    // (the stored text was damaged and has been kept aside).
    static void forceWrite(std::string_view base);

    // The compact saved text of a key as it would be written now (tests and benchmarks).
    static std::string textOf(std::string_view base);

    // Forgets every container and what was written: a fresh program start (tests).
    static void reset();
};

} // namespace inventory
