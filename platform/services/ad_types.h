#pragma once

#include <string>

namespace dw {

enum class AdFormat { Banner, Interstitial, Rewarded };

// Where a banner sits on screen; the numbers are the game's position codes.
enum class BannerPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Centre = 6 };

struct AdSize {
    int width = 0;
    int height = 0;
    static constexpr AdSize standardBanner() { return {320, 50}; }
    static constexpr AdSize mediumRectangle() { return {300, 250}; }
};

enum class AdErrorCode { Internal, InvalidRequest, NetworkError, NoFill, NotInitialized, NotReady, AlreadyShown };

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
};

// What the network says the player earned by watching a rewarded ad to its end.
struct AdReward {
    std::string type = "reward";
    double amount = 1.0;
};

// The network's notice of what an impression paid, in millionths of the currency.
struct AdValue {
    std::string currency = "USD";
    long long valueMicros = 0;
};

// How a load will end, for scripting tests.
enum class LoadOutcome { Filled, NoFill, NetworkError, Internal };
// How a show will end: watched to the end (rewarded: reward earned), closed early (no reward),
// or not shown at all.
enum class ShowOutcome { WatchedToEnd, ClosedEarly, FailedToShow };

// One call the game made on a network, kept so tests can check what was asked and when.
struct AdRequestRecord {
    AdFormat format;
    std::string unitId;  // unit or placement id
    std::string action;  // "load", "show", "hide", "destroy"
};

const char* toString(AdFormat format);
const char* toString(AdErrorCode code);

} // namespace dw
