/*
 * Runs a countdown as a routine that waits a second, then lets tick() change the values and decide
 * whether to go on. The text is refreshed every frame, apart from the ticks. Reaching zero clears
 * check, which also ends other chains at their next tick, and destroys the object.
 */
#include "world/stations/time_counter.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/text.h"

#include <string>

namespace {
constexpr double kTickSeconds = 1.0;

std::string whole(float value) { return std::to_string(static_cast<long long>(value)); }
} // namespace

void TimeCounter::onStart() {
    check = true;
    StartTime();
}

void TimeCounter::StartTime() { startRoutine(tickChain()); }

void TimeCounter::StopTimer() {
    Hours = 0.0f;
    Minutes = 0.0f;
    Seconds = 0.0f;
}

dw::Routine TimeCounter::tickChain() {
    // Waiting comes first, so the starting values stay up for a full second.
    do {
        co_await dw::wait::seconds(kTickSeconds);
    } while (tick());
}

bool TimeCounter::tick() {
    if (!check) {
        return false;
    }
    // Run out already (StopTimer, or started at nothing): the roll-over below would turn 0:00
    // into -1:60 and never reach the end.
    if (Hours <= 0.0f && Minutes <= 0.0f && Seconds <= 0.0f) {
        finish();
        return false;
    }
    // Borrows a minute: 2:00 becomes 1:60 here and 1:59 below.
    if (Seconds <= 0.0f) {
        Seconds = 60.0f;
        Minutes -= 1.0f;
    }
    if (Minutes >= 0.0f) {
        Seconds -= 1.0f;
    }
    // An hour is turned into 60 minutes once the minutes reach 0: 1 hour 0:30 becomes 60:29.
    if (Minutes <= 0.0f && Hours > 0.0f) {
        Minutes = 60.0f;
        Hours -= 1.0f;
        return true;
    }
    if (Minutes <= 0.0f && Seconds <= 0.0f && Hours <= 0.0f) {
        finish();
        return false;
    }
    return true;
}

void TimeCounter::finish() {
    check = false;
    StopTimer();
    world().destroy(object());
}

std::string TimeCounter::shownText() const {
    return whole(Minutes) + ":" + (Seconds < 10.0f ? "0" : "") + whole(Seconds);
}

void TimeCounter::onUpdate() {
    if (dw::Text* text = TimerText.get()) {
        text->setText(shownText());
    }
}
