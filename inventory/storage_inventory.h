#pragma once

// The storage box lives with its own folder.
#include "inventory/storage/storage_inventory.h"
