#pragma once

namespace dw {
class SceneObject;
}
class Inventory;

// The hotbar shows stacks that the bag holds: each item object in the hotbar has a mirror in the
// bag in use, and the two carry the very same stack record, so one stock shows in two places and
// a change through either shows in both. The bag's mirror is what is saved.
namespace inventory {

// Mirrors an item object of the hotbar into the bag in use: a new item object there, in the first
// empty slot, carrying the same record, linked both ways through ConsumeItem.duplication. An item
// object whose mirror is already in the bag keeps it; one whose old link points anywhere else
// (a view it replaced) drops that link first. Returns the mirror, or nullptr when the bag has no
// free slot (the item object stays unmirrored and is saved as the bag's own, see below).
dw::SceneObject* createDuplication(dw::SceneObject& itemObject);

// Whether an item object has been given a mirror (the link may have died since).
bool hasBeenMirrored(const dw::SceneObject& itemObject);

// Ends a mirrored pair whose two halves no longer sit in the hotbar and the bag: the stock went
// with the half that left (a drop into the world, a move into another panel, a merge into
// another stack, a delete), so the half left behind goes, and a half that is still wanted on its
// own is unlinked. Run at every frame end, before anything is saved, over the hotbar and the bag.
void settleMirrors(Inventory& hotbar, Inventory* bag);

// The hotbar's stacks that have no live mirror in the bag: the only copy, saved with the bag.
bool isUnmirrored(const dw::SceneObject& hotbarItem, const Inventory* bag);

} // namespace inventory
