/*
 * On creation the panel puts itself in ConsumeItem::eS, replacing any earlier one.
 */
#include "inventory/player/equipment_system.h"

#include "inventory/actions/consume_item.h"

void EquipmentSystem::onCreate() { ConsumeItem::eS = this; }
