#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_network_core.h"
#include "platform/services/network_ad.h"

namespace dw {

class World;
class Connectivity;

// Stand-in for the ad network with banner, interstitial and rewarded ads. It shows nothing and
// fetches nothing: loads and shows end the way the settings and the scripted outcomes say, after
// the set latencies in real seconds, and every answer reaches the game on the main thread at
// the start of a frame. Loads fail with a network error while connectivity says unreachable, and
// with "not initialised" before initialize has finished.
//
//     network.scriptLoads(AdFormat::Interstitial, {LoadOutcome::NoFill, LoadOutcome::Filled});
//     auto ad = network.createAd(AdFormat::Interstitial, "unit-1");
//     ad->callbacks.loaded = [&] { ... };
//     ad->load();
class SimulatedAdNetwork {
public:
    // Unit ids that always mean "test ads" to this network, for builds that switch test ads on.
    static constexpr const char* kTestBannerUnit = "test-unit/banner";
    static constexpr const char* kTestInterstitialUnit = "test-unit/interstitial";
    static constexpr const char* kTestRewardedUnit = "test-unit/rewarded";

    // connectivity may be null (always reachable); it must outlive the network.
    SimulatedAdNetwork(World& world, AdNetworkSettings settings = {}, const Connectivity* connectivity = nullptr);

    // onReady runs once initialisation has finished (also for calls after that).
    void initialize(std::function<void()> onReady = {});
    bool isInitialized() const { return m_core->initialized(); }

    // size and position matter for banners only.
    std::shared_ptr<NetworkAd> createAd(AdFormat format, std::string unitId, AdSize size = {},
                                        BannerPosition position = BannerPosition::Bottom);

    // Scripted outcomes come first, one per load or show of that format; then the rates decide.
    void scriptLoads(AdFormat format, std::initializer_list<LoadOutcome> outcomes);
    void scriptShows(AdFormat format, std::initializer_list<ShowOutcome> outcomes);
    // The player taps a banner that is on screen: it reports opening now and closed when the
    // player comes back (showDuration later).
    void tapBanner(NetworkAd& banner);

    AdNetworkSettings& settings() { return m_core->settings; }
    const std::vector<AdRequestRecord>& requests() const { return m_core->requests; }
    void clearRequests() { m_core->requests.clear(); }
    std::size_t pendingAnswers() const { return m_core->mailbox.pending(); }

private:
    std::shared_ptr<detail::AdNetworkCore> m_core;
};

} // namespace dw
