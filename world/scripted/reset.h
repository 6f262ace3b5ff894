#pragma once

#include "platform/engine/component.h"

// Sends the game back to the first scene of the build (the start-up scene).
class Reset : public dw::Component {
public:
    void ResetScene();
};
