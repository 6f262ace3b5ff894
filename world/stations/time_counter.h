#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <string>

namespace dw {
class Text;
}

// A minutes:seconds countdown (hours count down unseen), ticking once a second of game time.
// Each start begins its own chain of ticks; chains are not merged, so a countdown started again
// while a chain runs ticks once per chain each second. When it runs out its object is destroyed.
class TimeCounter : public dw::Component {
public:
    dw::Ref<dw::Text> TimerText;
    // Whole numbers in use.
    float Hours = 0.0f;
    float Minutes = 0.0f;
    float Seconds = 0.0f;
    bool check = false;  // running; a tick that finds it false ends its chain

    // Begins another chain of ticks (the caller sets the three values and check).
    void StartTime();
    void MinusHours() { Hours -= 1.0f; }
    void MinusMinute() { Minutes -= 1.0f; }
    void MinusSeconds() { Seconds -= 1.0f; }
    // The next tick then ends the countdown.
    void StopTimer();

    // "Minutes:Seconds", seconds below 10 with a leading "0" (5:07, 12:30).
    std::string shownText() const;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    dw::Routine tickChain();
    // One tick; false when the chain ends.
    bool tick();
    void finish();
};
