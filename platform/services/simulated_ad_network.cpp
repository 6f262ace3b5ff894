/*
 * Forwards the network's public calls to one shared core, which holds the settings, scripts,
 * request records and mailbox. Every ad created here is handed the same shared pointer to that
 * core, so ads and network work on the same state.
 */
#include "platform/services/simulated_ad_network.h"

#include <utility>

namespace dw {

SimulatedAdNetwork::SimulatedAdNetwork(World& world, AdNetworkSettings settings, const Connectivity* connectivity)
    : m_core(std::make_shared<detail::AdNetworkCore>(world, std::move(settings), connectivity)) {}

void SimulatedAdNetwork::initialize(std::function<void()> onReady) { m_core->initialize(std::move(onReady)); }

std::shared_ptr<NetworkAd> SimulatedAdNetwork::createAd(AdFormat format, std::string unitId, AdSize size, BannerPosition position) {
    // A banner asked for without a positive width gets the standard size; other formats keep the
    // size passed in.
    if (format == AdFormat::Banner && size.width <= 0) size = AdSize::standardBanner();
    return std::make_shared<NetworkAd>(m_core, format, std::move(unitId), size, position);
}

void SimulatedAdNetwork::scriptLoads(AdFormat format, std::initializer_list<LoadOutcome> outcomes) {
    m_core->loads[static_cast<std::size_t>(format)].add(outcomes);
}

void SimulatedAdNetwork::scriptShows(AdFormat format, std::initializer_list<ShowOutcome> outcomes) {
    m_core->shows[static_cast<std::size_t>(format)].add(outcomes);
}

void SimulatedAdNetwork::tapBanner(NetworkAd& banner) { m_core->tapBanner(banner); }

} // namespace dw
