#pragma once

#include "platform/engine/component.h"

#include <string>

// Hides its object when the key is pressed while the object is shown: the keyboard's way out of
// a card that also has its own close button.
class CloseOnKey : public dw::Component {
public:
    std::string key = "Escape";

protected:
    void onUpdate() override;
};
