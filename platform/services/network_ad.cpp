/*
 * Forwards an ad's calls to the network core, passing the ad itself along. The ad holds the core
 * only weakly, so each call first tries to lock it. Once the core is gone, load, show and hide log
 * an error, while destroy still completes on the ad alone.
 */
#include "platform/services/network_ad.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/services/ad_network_core.h"

namespace dw {

NetworkAd::NetworkAd(std::weak_ptr<detail::AdNetworkCore> core, AdFormat format, std::string unitId, AdSize size,
                     BannerPosition position)
    : m_core(std::move(core)), m_format(format), m_unitId(std::move(unitId)), m_size(size), m_position(position) {}

namespace {

template <class Fn>
void withCore(const std::weak_ptr<detail::AdNetworkCore>& weak, const NetworkAd& ad, Fn fn) {
    // The locked pointer keeps the core alive until fn returns, even if the last other owner lets
    // go meanwhile.
    if (auto core = weak.lock()) {
        fn(*core);
    } else {
        log::error("ad network: the {} ad '{}' outlived its network; the call does nothing", toString(ad.format()), ad.unitId());
    }
}

} // namespace

void NetworkAd::load() {
    withCore(m_core, *this, [this](detail::AdNetworkCore& core) { core.load(*this); });
}

void NetworkAd::show() {
    withCore(m_core, *this, [this](detail::AdNetworkCore& core) { core.show(*this); });
}

void NetworkAd::hide() {
    withCore(m_core, *this, [this](detail::AdNetworkCore& core) { core.hide(*this); });
}

void NetworkAd::destroy() {
    if (auto core = m_core.lock()) {
        core->destroy(*this);
    } else {
        // No core is left to update the ad, so its final state is set here, without an error.
        m_state = State::Destroyed;
        m_visible = false;
    }
}

} // namespace dw
