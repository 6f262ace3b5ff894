#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

#include <vector>

class TutorialHandler;

// Sits next to the HUD's minimap and hands each toggle of its full map to the tutorial: while
// mission 1 runs without "Tutorial1" and the minimap's step flag is raised, it lowers the flag
// and calls MapButtonNExt on the map step's handler, the first of mapSteps still enabled (the
// one whose control is highlighted now). The handler raises the flag again for the next toggle.
class TutorialMapHook : public dw::Component {
public:
    std::vector<dw::Ref<TutorialHandler>> mapSteps;  // in chain order

protected:
    void onCreate() override;

private:
    void onToggled();

    dw::ScopedSubscription m_toggled;
};
