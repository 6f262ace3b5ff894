/*
 * Usability is worked out on each call and not cached, so changes to the groups above need no
 * notification here.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test_group.h"

namespace dw {

bool Selectable::isInteractable() const {
    return m_interactable && isActiveAndEnabled() && HitTestGroup::interactableAt(object());
}

Graphic* Selectable::targetGraphic() const { return object().getComponent<Graphic>(); }

} // namespace dw
