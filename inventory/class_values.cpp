/*
 * Clears the static state of the inventory subsystem in one call, so subscribers, the selected
 * stack and the host do not carry over.
 */
#include "inventory/class_values.h"

#include "inventory/drag_item.h"
#include "inventory/inventory.h"
#include "inventory/inventory_host.h"
#include "inventory/saved_values.h"
#include "inventory/storage_inventory.h"

namespace inventory {

// Said once per run, in inventory_save.cpp.
void resetSavedBagReports();

void resetClassValues() {
    Inventory::ItemConsumed.clear();
    Inventory::ItemEquip.clear();
    Inventory::UnEquipItem.clear();
    Inventory::InventoryOpen.clear();
    Inventory::AllInventoriesClosed.clear();
    StorageInventory::storageflag = true;
    DragItem::temp.reset();
    SavedValues::reset();
    // Code that tests host() before using it, such as SplitItem, then skips its work.
    setHost(nullptr);
    resetSavedBagReports();
}

} // namespace inventory
