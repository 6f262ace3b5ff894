#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

// A key that shows and hides another object: the developer's readouts stay out of a player's way
// until asked for.
class ToggleOnKey : public dw::Component {
public:
    std::string key = "F3";
    dw::Ref<dw::SceneObject> target;

protected:
    void onUpdate() override;
};
