#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw {
class SceneObject;
}

// What a game-stopping dialog does each time it opens: a random loading picture over it, an
// advert step shortly after (only when the device reports any internet reachability), and after
// two seconds the picture goes and game time stops. Leaving the dialog must set the time scale
// back; closing it early also calls off the steps still to come. The steps wait in real seconds:
// a dialog opened while game time already stands still (a second pause, a failure during a
// pause) must still take its picture away.
class LoadingDialog : public dw::Component {
public:
    static constexpr float kLoadingSeconds = 2.0f;
    static constexpr int kLoadingPictures = 4;

    // Shown while the dialog opens; carries an Image.
    dw::Ref<dw::SceneObject> Loading;

    // The advert step, swallowing whatever the ad controller raises.
    virtual void showinter() = 0;
    void loadingfalse();

protected:
    explicit LoadingDialog(float advertDelay) : m_advertDelay(advertDelay) {}

    void onEnable() override;
    void onDisable() override;

private:
    dw::Routine openingSteps();

    float m_advertDelay;
    dw::RoutineId m_opening = 0;
    bool m_holdingTime = false;  // one of the dialogs holding game time (gameplay::holdGameTime)
};
