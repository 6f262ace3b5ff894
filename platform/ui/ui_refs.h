#pragma once

#include <string>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/text.h"

namespace dw {

// Controllers hold references their scene may leave unset, or whose target is already gone; an
// absent one is skipped, so a scene missing a decoration never stops the controller's work.
inline void show(const Ref<SceneObject>& object, bool visible) {
    if (SceneObject* target = object.get()) target->setActive(visible);
}

inline void setText(const Ref<Text>& text, std::string value) {
    if (Text* target = text.get()) target->setText(std::move(value));
}

} // namespace dw
