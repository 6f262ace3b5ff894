// The world outside the game: the save slot the menu would choose, the local clock, the
// network, the adverts' next outcome, and screenshots of the window.
#include <cstdio>

#include "platform/scripting/script_session.h"
#include "platform/services/platform_services.h"

namespace dw::script {

namespace {
// "2026-12-23" and "14:05" into the clock; false for anything that is not a real moment.
bool parseMoment(const std::string& date, const std::string& time, ScriptClock& at) {
    char tail = 0;
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &at.year, &at.month, &at.day, &tail) != 3) return false;
    if (std::sscanf(time.c_str(), "%2d:%2d%c", &at.hour, &at.minute, &tail) != 2) return false;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (at.year % 4 == 0 && at.year % 100 != 0) || at.year % 400 == 0;
    if (at.year < 1970 || at.year > 9999 || at.month < 1 || at.month > 12 || at.day < 1) return false;
    if (at.day > kDays[at.month - 1] || (at.month == 2 && at.day == 29 && !leap)) return false;
    return at.hour >= 0 && at.hour <= 23 && at.minute >= 0 && at.minute <= 59;
}
} // namespace

ScriptResult ScriptSession::slot(const Line& line) {
    const auto n = line.size() == 2 ? parseInt(line.word(1)) : std::nullopt;
    if (!n || *n < 0) return usage(line, "slot N");
    if (!m_hooks.setSlot) return error(line, "this run cannot change the save slot");
    m_hooks.setSlot(*n);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::clock(const Line& line) {
    ScriptClock at;
    if (line.size() != 4 || line.word(1) != "set" || !parseMoment(line.word(2), line.word(3), at)) {
        return usage(line, "clock set YYYY-MM-DD HH:MM (a real date and time)");
    }
    if (!m_hooks.setClock) return error(line, "this run cannot set the local clock");
    m_hooks.setClock(at);
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::net(const Line& line) {
    if (line.size() != 2 || (line.word(1) != "offline" && line.word(1) != "online")) return usage(line, "net offline|online");
    if (!hasActiveServices()) return error(line, "this run has no platform services");
    services().connectivity().setReachable(line.word(1) == "online");
    return ScriptResult::Passed;
}

// ad next fill|fail|skip|complete: lines up one outcome for the next ad of each kind, on both
// networks: fill and fail decide the next load, skip and complete how the next show ends.
ScriptResult ScriptSession::ad(const Line& line) {
    const std::string outcome = line.size() == 3 && line.word(1) == "next" ? line.word(2) : "";
    if (outcome != "fill" && outcome != "fail" && outcome != "skip" && outcome != "complete") {
        return usage(line, "ad next fill|fail|skip|complete");
    }
    if (!hasActiveServices()) return error(line, "this run has no platform services");
    SimulatedAdNetwork& ads = services().adNetwork();
    SimulatedVideoNetwork& videos = services().videoNetwork();
    if (outcome == "fill" || outcome == "fail") {
        const LoadOutcome load = outcome == "fill" ? LoadOutcome::Filled : LoadOutcome::NoFill;
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) ads.scriptLoads(format, {load});
        videos.scriptLoads({load});
    } else {
        const ShowOutcome show = outcome == "complete" ? ShowOutcome::WatchedToEnd : ShowOutcome::ClosedEarly;
        for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded}) ads.scriptShows(format, {show});
        videos.scriptShows({show});
    }
    return ScriptResult::Passed;
}

ScriptResult ScriptSession::screenshot(const Line& line) {
    const auto file = line.rest(1);
    if (!file) return usage(line, "screenshot FILE");
    if (!m_hooks.screenshot) return error(line, "a screenshot needs a window: run the script without --headless, on a display");
    std::string why;
    if (!m_hooks.screenshot(*file, why)) return error(line, "cannot write the screenshot " + quote(*file) + ": " + why);
    return ScriptResult::Passed;
}

} // namespace dw::script
