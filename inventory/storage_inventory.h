#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

// The storage box on its world object. Only what the inventory grids rely on is here so far: the
// class-wide save switch and the box's panel. Opening, refilling and the nearness check join this
// declaration with the storage box itself.
class StorageInventory : public dw::Component {
public:
    // While false, a new stack in any grid does not save: the box clears it while it refills its
    // own panel, so the refill does not write the save it is reading from.
    static inline bool storageflag = true;

    // The storage panel (it carries an Inventory).
    dw::Ref<dw::SceneObject> inventory;
};
