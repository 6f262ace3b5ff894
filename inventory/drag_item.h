#pragma once

// The drag, drop and press handler of an item object lives with the other drag components.
#include "inventory/drag/drag_item.h"
