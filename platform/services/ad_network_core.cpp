/*
 * Simulates an ad network: requests change an ad's state at once, while the callbacks arrive later
 * through the mailbox after a set latency. An ad is normally loaded after initialize() has
 * finished and then shown; outcomes come from the loads and shows sequences, which are given the
 * random generator and a default rate. Each ad carries a generation number, and answer() uses it
 * to drop replies that a newer load, a started full-screen show or a destroy has overtaken.
 */
#include "platform/services/ad_network_core.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/services/network_ad.h"

namespace dw {

const char* toString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "unknown";
}

const char* toString(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Internal: return "internal error";
        case AdErrorCode::InvalidRequest: return "invalid request";
        case AdErrorCode::NetworkError: return "network error";
        case AdErrorCode::NoFill: return "no fill";
        case AdErrorCode::NotInitialized: return "not initialised";
        case AdErrorCode::NotReady: return "not ready";
        case AdErrorCode::AlreadyShown: return "already shown";
    }
    return "unknown";
}

namespace detail {
namespace {

// The format's numeric value is the index into loads and shows, so both need an entry for each
// format.
std::size_t slot(AdFormat format) { return static_cast<std::size_t>(format); }

// Meant for outcomes other than Filled, which has no error of its own and would come out as an
// internal one.
AdError loadError(LoadOutcome outcome) {
    switch (outcome) {
        case LoadOutcome::NoFill: return {AdErrorCode::NoFill, "No fill."};
        case LoadOutcome::NetworkError: return {AdErrorCode::NetworkError, "Network error."};
        case LoadOutcome::Internal:
        case LoadOutcome::Filled: break;
    }
    return {AdErrorCode::Internal, "Internal error."};
}

} // namespace

// The generator is seeded from settings, because initial has been moved from by then. This needs
// settings to be declared before m_random, as members are initialised in declaration order.
AdNetworkCore::AdNetworkCore(World& world, AdNetworkSettings initial, const Connectivity* connectivity)
    : settings(std::move(initial)), mailbox(world), m_connectivity(connectivity), m_random(settings.seed) {}

void AdNetworkCore::initialize(std::function<void()> onReady) {
    if (m_initialized) {
        if (onReady) mailbox.post(0.0, std::move(onReady));
        return;
    }
    if (onReady) m_waitingForReady.push_back(std::move(onReady));
    // Calls made while initialising only join the waiting list, so a single completion message
    // serves them all.
    if (m_initializing) return;
    m_initializing = true;
    // Initialising needs no connection: it only readies the network's own code.
    mailbox.post(settings.initializeLatency, [this] {
        // The flags change before the callbacks run, so a callback can call load() straight away
        // without being refused as not initialised.
        m_initialized = true;
        m_initializing = false;
        auto waiting = std::move(m_waitingForReady);
        m_waitingForReady.clear();
        for (auto& fn : waiting) fn();
    });
}

void AdNetworkCore::note(const NetworkAd& ad, const char* action) {
    requests.push_back({ad.format(), ad.unitId(), action});
}

// Posts a reply that is dropped if the ad is gone, destroyed or of another generation by delivery
// time. The weak pointer keeps a pending reply from prolonging the ad's life. The generation is
// read here, so callers that raise it must do so first: if a load raises it to 5 and a second load
// to 6, the first reply still carries 5 and is discarded.
void AdNetworkCore::answer(NetworkAd& ad, double delay, std::function<void(NetworkAd&)> fn) {
    std::weak_ptr<NetworkAd> weak = ad.weak_from_this();
    const int generation = ad.m_generation;
    mailbox.post(delay, [weak, generation, fn = std::move(fn)] {
        auto alive = weak.lock();
        if (!alive || alive->m_generation != generation || alive->m_state == NetworkAd::State::Destroyed) return;
        fn(*alive);
    });
}

void AdNetworkCore::load(NetworkAd& ad) {
    if (ad.m_state == NetworkAd::State::Destroyed) return;
    note(ad, "load");
    ++ad.m_generation;
    ad.m_state = NetworkAd::State::Loading;
    ad.m_visible = false;
    ad.m_paidForLoad = false;

    LoadOutcome outcome;
    if (!m_initialized || ad.unitId().empty()) {
        const AdError error = !m_initialized ? AdError{AdErrorCode::NotInitialized, "The ad network is not initialised."}
                                             : AdError{AdErrorCode::InvalidRequest, "The ad unit id is empty."};
        answer(ad, 0.0, [error](NetworkAd& a) {
            a.m_state = NetworkAd::State::Idle;
            if (a.callbacks.failedToLoad) a.callbacks.failedToLoad(error);
        });
        return;
    }
    // Without a connection next() is not called, so this load uses up no lined-up outcome. A null
    // connectivity counts as reachable. The outcome is fixed now, and a connection change during
    // the latency does not alter it.
    if (m_connectivity && !m_connectivity->isReachable()) {
        outcome = LoadOutcome::NetworkError;
    } else {
        outcome = loads[slot(ad.format())].next(m_random, settings.fillRate, LoadOutcome::Filled, LoadOutcome::NoFill);
    }
    answer(ad, settings.loadLatency, [outcome](NetworkAd& a) {
        if (outcome == LoadOutcome::Filled) {
            a.m_state = NetworkAd::State::Loaded;
            if (a.callbacks.loaded) a.callbacks.loaded();
        } else {
            a.m_state = NetworkAd::State::Idle;
            if (a.callbacks.failedToLoad) a.callbacks.failedToLoad(loadError(outcome));
        }
    });
}

void AdNetworkCore::show(NetworkAd& ad) {
    if (ad.m_state == NetworkAd::State::Destroyed) return;
    note(ad, "show");
    if (ad.format() == AdFormat::Banner) {
        // A banner not yet loaded simply is not on screen; it stays hidden until shown again.
        if (ad.m_state != NetworkAd::State::Loaded) return;
        ad.m_visible = true;
        // A banner pays once per load: show, hide and show again gives one payment, and a new load
        // clears the flag. Its state stays Loaded, which is what lets it be shown again.
        if (!ad.m_paidForLoad) {
            ad.m_paidForLoad = true;
            const AdValue value = settings.impressionValue;
            answer(ad, 0.0, [value](NetworkAd& a) {
                if (a.callbacks.paid) a.callbacks.paid(value);
            });
        }
        return;
    }
    // A full-screen ad needs a fresh load for each show. A refusal leaves the generation alone, so
    // the replies of a show already running still arrive.
    if (ad.m_state != NetworkAd::State::Loaded) {
        const AdError error = ad.m_state == NetworkAd::State::Shown || ad.m_state == NetworkAd::State::Showing
                                  ? AdError{AdErrorCode::AlreadyShown, "The ad has already been shown."}
                                  : AdError{AdErrorCode::NotReady, "The ad is not ready."};
        answer(ad, 0.0, [error](NetworkAd& a) {
            if (a.callbacks.failedToShow) a.callbacks.failedToShow(error);
        });
        return;
    }
    ++ad.m_generation;
    ad.m_state = NetworkAd::State::Showing;
    const ShowOutcome outcome = shows[slot(ad.format())].next(m_random, settings.watchRate, ShowOutcome::WatchedToEnd, ShowOutcome::ClosedEarly);
    if (outcome == ShowOutcome::FailedToShow) {
        answer(ad, settings.openLatency, [](NetworkAd& a) {
            a.m_state = NetworkAd::State::Shown;
            if (a.callbacks.failedToShow) a.callbacks.failedToShow({AdErrorCode::Internal, "The ad could not be shown."});
        });
        return;
    }
    const AdValue value = settings.impressionValue;
    answer(ad, settings.openLatency, [value](NetworkAd& a) {
        if (a.callbacks.opening) a.callbacks.opening();
        if (a.callbacks.paid) a.callbacks.paid(value);
    });
    // Both delays count from the show call, so the opening latency is included. With a latency of
    // 1 and a duration of 10, a watched ad closes after 11 and one closed early after 6.
    const double closesAfter = settings.openLatency + (outcome == ShowOutcome::WatchedToEnd ? settings.showDuration : settings.showDuration * 0.5);
    answer(ad, closesAfter, [this, outcome](NetworkAd& a) { finishShow(a, outcome); });
}

void AdNetworkCore::finishShow(NetworkAd& ad, ShowOutcome outcome) {
    // Set before the callbacks, so that a load started from one of them is not overwritten.
    ad.m_state = NetworkAd::State::Shown;
    if (ad.format() == AdFormat::Rewarded && outcome == ShowOutcome::WatchedToEnd && ad.callbacks.earnedReward) {
        ad.callbacks.earnedReward(settings.reward);
    }
    // The reward is paid before the ad reports closing, as the game expects when it reloads on close.
    if (ad.m_state != NetworkAd::State::Destroyed && ad.callbacks.closed) ad.callbacks.closed();
}

void AdNetworkCore::hide(NetworkAd& ad) {
    if (ad.m_state == NetworkAd::State::Destroyed || ad.format() != AdFormat::Banner) return;
    note(ad, "hide");
    ad.m_visible = false;
}

void AdNetworkCore::destroy(NetworkAd& ad) {
    if (ad.m_state == NetworkAd::State::Destroyed) return;
    note(ad, "destroy");
    ad.m_state = NetworkAd::State::Destroyed;
    ad.m_visible = false;
    // Replies still pending no longer match; the Destroyed state is final, as load() and show()
    // return at once on it.
    ++ad.m_generation;
}

void AdNetworkCore::tapBanner(NetworkAd& ad) {
    if (ad.format() != AdFormat::Banner || !ad.m_visible) {
        log::info("ad network: a tap on a banner that is not on screen does nothing");
        return;
    }
    answer(ad, 0.0, [](NetworkAd& a) {
        if (a.callbacks.opening) a.callbacks.opening();
    });
    // Both replies share the current generation, so a reload or destroy in between drops the
    // closing one, while hide() does not.
    answer(ad, settings.showDuration, [](NetworkAd& a) {
        if (a.callbacks.closed) a.callbacks.closed();
    });
}

} // namespace detail
} // namespace dw
