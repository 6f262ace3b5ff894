#pragma once

namespace dw {
class SceneObject;
}

namespace inventory {

// Mirrors an item object into the main inventory: a new stack with its id and count by the main
// add, and each of the two item objects gets the other as its ConsumeItem.duplication, so one
// stock shows in two places (the hotbar and the bag). Returns the mirror.
//
// An item object that already has a live mirror keeps it: the mirror's count is brought up to
// date instead of a second copy being made (the hotbar re-mirrors after every move).
// With no free slot in the main inventory nothing is made and the item object stays as it is,
// unlinked: nullptr.
dw::SceneObject* createDuplication(dw::SceneObject& itemObject);

} // namespace inventory
