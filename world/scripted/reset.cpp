/*
 * Loads the scene at index 0 when ResetScene is called.
 */
#include "world/scripted/reset.h"

#include "platform/engine/world.h"

void Reset::ResetScene() { world().scenes().loadScene(0); }
