#pragma once

// Inside the simulated ad network: shared between the network and its ads so that an ad can
// tell when its network is gone. Not for game code.

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/random.h"
#include "platform/services/ad_types.h"
#include "platform/services/callback_mailbox.h"
#include "platform/services/connectivity.h"
#include "platform/services/outcome_script.h"

namespace dw {

class NetworkAd;

// Timing and fill of the simulated ad network, in real seconds.
struct AdNetworkSettings {
    double initializeLatency = 0.3;
    double loadLatency = 0.5;
    double openLatency = 0.1;   // from a show call to the ad on screen
    double showDuration = 3.0;  // an interstitial or rewarded ad on screen until it closes
    float fillRate = 1.0f;      // share of loads that get an ad when nothing is scripted
    float watchRate = 1.0f;     // share of shows watched to the end when nothing is scripted
    std::uint64_t seed = 1;
    AdReward reward{};
    AdValue impressionValue{"USD", 1200};
};

namespace detail {

class AdNetworkCore {
public:
    AdNetworkCore(World& world, AdNetworkSettings settings, const Connectivity* connectivity);

    void initialize(std::function<void()> onReady);
    bool initialized() const { return m_initialized; }

    void load(NetworkAd& ad);
    void show(NetworkAd& ad);
    void hide(NetworkAd& ad);
    void destroy(NetworkAd& ad);
    void tapBanner(NetworkAd& ad);

    AdNetworkSettings settings;
    OutcomeScript<LoadOutcome> loads[3];  // by AdFormat
    OutcomeScript<ShowOutcome> shows[3];
    std::vector<AdRequestRecord> requests;
    CallbackMailbox mailbox;

private:
    void note(const NetworkAd& ad, const char* action);
    // Posts fn for the ad, dropped if the ad is gone or has been loaded or shown again since.
    void answer(NetworkAd& ad, double delay, std::function<void(NetworkAd&)> fn);
    void finishShow(NetworkAd& ad, ShowOutcome outcome);

    const Connectivity* m_connectivity;
    Random m_random;
    bool m_initialized = false;
    bool m_initializing = false;
    std::vector<std::function<void()>> m_waitingForReady;
};

} // namespace detail
} // namespace dw
