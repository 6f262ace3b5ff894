#pragma once

namespace dw {
class SceneObject;
}
class Inventory;

// The hotbar shows stacks that the bag holds: each item object in the hotbar has a mirror in the
// bag in use, and the two carry the very same stack record, so one stock shows in two places and
// a change through either shows in both. The bag's mirror is what is saved. The pairs are kept
// here, linked both ways through ConsumeItem.duplication as well.
namespace inventory {

// Mirrors an item object of the hotbar into the bag in use: a new item object there, in the first
// empty slot, carrying the same record. An item object whose mirror is already in the bag keeps
// it; one whose old partner is a view on the hotbar (the item came out of the bag onto the
// hotbar) takes that view's place. Returns the mirror, or nullptr when the bag has no free slot
// (the item object stays unmirrored and is saved as the bag's own, see isUnmirrored).
dw::SceneObject* createDuplication(dw::SceneObject& itemObject);

// Ends the pair an item object belongs to (both links cleared); its partner stays where it is.
void unlinkMirror(dw::SceneObject& itemObject);

// Ends each pair whose halves no longer sit in the hotbar and the bag: the stock went with the
// half that left (a drop into the world, a move into another panel, a merge into another stack,
// a delete), so the half left behind goes. Run at every frame end, before anything is saved.
void settleMirrors(Inventory& hotbar, Inventory* bag);

// Whether an item object of the hotbar has no mirror in the bag: then it is the only copy of its
// stock, and is saved with the bag.
bool isUnmirrored(const dw::SceneObject& hotbarItem, const Inventory* bag);

} // namespace inventory
