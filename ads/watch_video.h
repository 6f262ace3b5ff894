#pragma once

#include <string>

#include "ads/event_list.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw {
class Button;
}

// The button of one rewarded offer: a click plays a rewarded video from whichever network has
// one ready, the ad network first, and the offer's RewadFunction pays once the network reports
// the video watched. With neither ready the click asks both networks for one and says so in a
// toast (kNoVideoYet); the next click may then play it.
class WatchVideo : public dw::Component {
public:
    static constexpr const char* kAdNetworkTag = "AdNetwork";
    static constexpr const char* kVideoNetworkTag = "VideoNetwork";
    // The wait behind the waiting indicator before the video starts, in real seconds, so that it
    // runs on while game time stands still.
    static constexpr double kWaitBeforeVideo = 3.0;
    static constexpr const char* kNoVideoYet = "No video right now. Try again in a moment.";

    // Empty in the scene: the button on this component's object is taken when it starts.
    dw::Ref<dw::Button> WatchVideoButton;
    ads::EventList RewadFunction;

    void ShowWatchVideo();

protected:
    void onStart() override;

private:
    dw::Routine RewardedVideo(std::string networkTag);

    dw::ScopedSubscription m_click;
};
