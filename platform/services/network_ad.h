#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.h"

namespace dw {

namespace detail {
class AdNetworkCore;
}

// One banner, interstitial or rewarded ad of the simulated ad network. Made by
// SimulatedAdNetwork::createAd; set the callbacks, then load. Every callback arrives on the main
// thread, at the start of a later frame. Dropping (or destroying) the ad drops its pending
// callbacks; an ad that outlives its network does nothing.
//
// Interstitial and rewarded ads are shown once: after a show the ad must be loaded again.
class NetworkAd : public std::enable_shared_from_this<NetworkAd> {
public:
    struct Callbacks {
        std::function<void()> loaded;
        std::function<void(const AdError&)> failedToLoad;
        std::function<void()> opening;
        std::function<void()> closed;
        std::function<void(const AdError&)> failedToShow;
        std::function<void(const AdReward&)> earnedReward;
        std::function<void(const AdValue&)> paid;
    };

    enum class State { Idle, Loading, Loaded, Showing, Shown, Destroyed };

    NetworkAd(std::weak_ptr<detail::AdNetworkCore> core, AdFormat format, std::string unitId, AdSize size,
              BannerPosition position);

    Callbacks callbacks;

    AdFormat format() const { return m_format; }
    const std::string& unitId() const { return m_unitId; }
    AdSize size() const { return m_size; }
    BannerPosition position() const { return m_position; }
    State state() const { return m_state; }
    bool isLoaded() const { return m_state == State::Loaded; }
    // Banners only: whether it is on screen.
    bool isVisible() const { return m_visible; }

    void load();
    // Interstitial, rewarded: plays the ad. Banner: puts it on screen (once loaded).
    void show();
    // Banners only: takes it off screen; it stays loaded.
    void hide();
    // Off screen and inert for good; pending callbacks are dropped.
    void destroy();

private:
    friend class detail::AdNetworkCore;

    std::weak_ptr<detail::AdNetworkCore> m_core;
    AdFormat m_format;
    std::string m_unitId;
    AdSize m_size;
    BannerPosition m_position;
    State m_state = State::Idle;
    bool m_visible = false;
    bool m_paidForLoad = false;  // a banner's impression is paid once per load
    int m_generation = 0;        // answers for an older load or show are dropped
};

} // namespace dw
