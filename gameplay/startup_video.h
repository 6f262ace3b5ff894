#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/physics/trigger_receiver.h"

namespace dw {
class Collider;
class SceneObject;
} // namespace dw

// The opening boat trip of a new slot, on the boat itself: the boat's path mover sails it
// towards the wreck site; half a second in, the boat's sound plays. When the boat's trigger meets
// the rocks (tagged "Stone") the splash shows, the boat stops, the screen fades, and two seconds
// later the slot moves on to its first mission and the gameplay scene loads again. Anything else
// the boat touches is ignored. No loading screen, advert or analytics event on this path.
class StartUpVideo : public dw::Component, public dw::TriggerReceiver {
public:
    static constexpr float kAudioDelay = 0.5f;
    static constexpr float kEndDelay = 2.0f;

    dw::Ref<dw::SceneObject> particle;  // the splash
    dw::Ref<dw::SceneObject> fade;      // the fade-out

    // Plays the boat's own sound source.
    void PlayAudio();
    // Ends the trip: the slot's mission rises by one and the gameplay scene reloads. Only the first
    // call counts, so a second rock contact cannot skip the next mission too.
    void BoatFalse();
    // Loads the scene in the background, frame by frame until it is in.
    dw::Routine LoadingFun(std::string SceneName);

    void onTriggerEnter(dw::Collider& other) override;

protected:
    void onStart() override;

private:
    bool m_tripEnded = false;
};
