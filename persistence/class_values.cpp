/*
 * Zeroes the slot number and unregisters DataStorage, so a following Instance call makes a new
 * one.
 */
#include "persistence/class_values.h"

#include "persistence/data_storage.h"
#include "persistence/main_menu_slot.h"

namespace persistence {

void resetClassValues() {
    MainMenuController::slotvalue = 0;
    DataStorage::setInstance(nullptr);
}

} // namespace persistence
