#pragma once

#include "platform/engine/component.h"

// Lets an animation event or a control hide the object it sits on.
class ObjectDisable : public dw::Component {
public:
    void Dis();
};
