/*
 * Sets the group's alpha and hit blocking from the input device in use, at creation and again on
 * enabling and each update, so a change of device shows by the next update.
 */
#include "platform/kits/touch/touch_only.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/input_state.h"

namespace dw::touch {

void TouchOnly::onCreate() {
    HitTestGroup* group = object().getComponent<HitTestGroup>();
    m_group = group ? group : &object().addComponent<HitTestGroup>();
    apply();
}

void TouchOnly::apply() {
    HitTestGroup* group = m_group.get();
    if (!group) return;
    const bool touch = InputState::of(world()).device() == InputDevice::Touch;
    group->setAlpha(touch ? 1.0f : 0.0f);
    group->setBlocksHits(touch);
}

} // namespace dw::touch
