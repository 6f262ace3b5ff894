#include "inventory/class_values.h"

#include "inventory/drag_item.h"
#include "inventory/inventory.h"
#include "inventory/storage_inventory.h"

namespace inventory {

void resetClassValues() {
    Inventory::ItemConsumed.clear();
    Inventory::ItemEquip.clear();
    Inventory::UnEquipItem.clear();
    Inventory::InventoryOpen.clear();
    Inventory::AllInventoriesClosed.clear();
    StorageInventory::storageflag = true;
    DragItem::temp.reset();
}

} // namespace inventory
