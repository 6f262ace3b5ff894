/*
 * Deactivates the owning object; nothing here turns it back on.
 */
#include "world/scripted/object_disable.h"

#include "platform/engine/scene_object.h"

void ObjectDisable::Dis() { object().setActive(false); }
