/*
 * Destroys its own object totalcount seconds after the component starts.
 */
#include "world/harvest/count_down_drop_items.h"

#include "platform/engine/world.h"

void CountDownDropItems::onStart() {
    scheduleCall("DestroyObject", static_cast<float>(totalcount), [this] { world().destroy(object()); });
}
