#pragma once

// Components that mark an Inventory panel as one of the special grids. A panel with none of them
// is a plain panel (the bag, the storage box panel): the hotbar (quick-use keys), the equipment
// panel (one item category per slot) and the crafting grid (blueprint results).
#include "inventory/crafting/craft_system.h"
#include "inventory/player/equipment_system.h"
#include "inventory/player/hotbar.h"
