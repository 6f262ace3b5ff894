/*
 * Swaps the full map and the corner map, and reads the open state back from the full map's object
 * instead of keeping a flag.
 */
#include "platform/kits/minimap/minimap.h"

#include "platform/engine/scene_object.h"

namespace dw::minimap {

void Minimap::toggleFullMap() {
    // Read once, before either object changes, so both follow the same answer.
    const bool open = !isFullMapOpen();
    if (SceneObject* full = fullMap.get()) {
        full->setActive(open);
    }
    if (SceneObject* corner = cornerMap.get()) {
        corner->setActive(!open);
    }
    fullMapToggled.raise();
}

bool Minimap::isFullMapOpen() const {
    const SceneObject* full = fullMap.get();
    return full && full->activeSelf();
}

bool Minimap::mapButtonShown() const {
    const SceneObject* button = mapButton.get();
    return button && button->activeInHierarchy();
}

} // namespace dw::minimap
