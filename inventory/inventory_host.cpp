/*
 * Keeps one unowned host pointer for the program, null until setHost runs.
 */
#include "inventory/inventory_host.h"

namespace inventory {
namespace {
InventoryHost* g_host = nullptr;
} // namespace

void setHost(InventoryHost* host) { g_host = host; }

InventoryHost* host() { return g_host; }

} // namespace inventory
