/*
 * Acts out a video ad network: each call is recorded, its outcome is settled at once, and the
 * answer goes out later through a single mailbox. The order is initialize, load, show, and each
 * step counts only once the previous one's answer has been delivered, because the flags and the
 * ready set change inside those answers. A show uses up the placement's ready entry and holds
 * m_showing until its own failure or end answer, which keeps shows from overlapping.
 */
#include "platform/services/simulated_video_network.h"

#include <utility>

#include "platform/engine/log.h"
#include "platform/services/connectivity.h"

namespace dw {

const char* toString(VideoInitError error) {
    switch (error) {
        case VideoInitError::Internal: return "internal error";
        case VideoInitError::InvalidGameId: return "invalid game id";
    }
    // Reached only by a value outside the enumerators, since each of them returns from the switch.
    return "unknown";
}

const char* toString(VideoLoadError error) {
    switch (error) {
        case VideoLoadError::NotInitialized: return "not initialised";
        case VideoLoadError::NoFill: return "no fill";
        case VideoLoadError::NetworkError: return "network error";
        case VideoLoadError::InvalidPlacement: return "invalid placement";
        case VideoLoadError::Internal: return "internal error";
    }
    return "unknown";
}

const char* toString(VideoShowError error) {
    switch (error) {
        case VideoShowError::NotInitialized: return "not initialised";
        case VideoShowError::NotReady: return "not ready";
        case VideoShowError::AlreadyShowing: return "already showing";
        case VideoShowError::Internal: return "internal error";
    }
    return "unknown";
}

// m_random is seeded from the member m_settings, not from the parameter, which has been moved from
// by then. This relies on m_settings being declared before m_random.
SimulatedVideoNetwork::SimulatedVideoNetwork(World& world, VideoNetworkSettings settings, const Connectivity* connectivity)
    : m_settings(std::move(settings)), m_connectivity(connectivity), m_mailbox(world), m_random(m_settings.seed) {}

// fn runs in any case (the network's own state moves on); it gets nullptr when the listener is
// gone, so only the listener's part is skipped.
template <class Fn>
void SimulatedVideoNetwork::answer(VideoNetworkListener* listener, double delay, Fn fn) {
    // The token is taken now, so the listener must still be alive at the call. The raw pointer
    // kept beside it is passed on only if the token has not expired by the time of delivery.
    std::weak_ptr<const bool> life = listener ? listener->lifeToken() : std::weak_ptr<const bool>();
    const bool hadListener = listener != nullptr;
    m_mailbox.post(delay, [listener, life, hadListener, fn = std::move(fn)]() mutable {
        fn(hadListener && !life.expired() ? listener : nullptr);
    });
}

void SimulatedVideoNetwork::initialize(std::string gameId, bool testMode, VideoNetworkListener* listener) {
    // The record copies the id before it is moved into m_gameId below, and rejected calls are
    // recorded too.
    m_requests.push_back({AdFormat::Interstitial, gameId, "initialize"});
    // A repeated call leaves the first game id and test mode in place. With the default 0.5 s
    // latency, a second call 0.2 s after the first is answered at 0.7 s, when the first answer has
    // already set m_initialized at 0.5 s.
    if (m_initialized || m_initializing) {
        // Already up, or on its way: this caller hears ready when the network is.
        answer(listener, m_initialized ? 0.0 : m_settings.initializeLatency, [](VideoNetworkListener* l) {
            if (l) l->onVideoNetworkReady();
        });
        return;
    }
    // An empty id takes precedence over the configured failure. Neither flag is set on this path,
    // so a later initialize starts afresh.
    if (gameId.empty() || m_settings.initializationFails) {
        const VideoInitError error = gameId.empty() ? VideoInitError::InvalidGameId : VideoInitError::Internal;
        const std::string message = gameId.empty() ? "The game id is empty." : "Initialisation failed.";
        answer(listener, m_settings.initializeLatency, [error, message](VideoNetworkListener* l) {
            if (l) l->onVideoNetworkFailed(error, message);
        });
        return;
    }
    m_gameId = std::move(gameId);
    m_testMode = testMode;
    m_initializing = true;
    answer(listener, m_settings.initializeLatency, [this](VideoNetworkListener* l) {
        m_initialized = true;
        m_initializing = false;
        if (l) l->onVideoNetworkReady();
    });
}

void SimulatedVideoNetwork::load(const std::string& placementId, VideoNetworkListener* listener) {
    m_requests.push_back({AdFormat::Rewarded, placementId, "load"});
    // Starts as a failure, so the refusing branches only have to name their error. They also come
    // before the draw from m_loads, so a load refused here uses up no scripted outcome.
    VideoLoadError error = VideoLoadError::Internal;
    bool fails = true;
    if (!m_initialized) {
        error = VideoLoadError::NotInitialized;
    } else if (placementId.empty()) {
        error = VideoLoadError::InvalidPlacement;
    } else if (m_connectivity && !m_connectivity->isReachable()) {
        error = VideoLoadError::NetworkError;
    } else {
        const LoadOutcome outcome = m_loads.next(m_random, m_settings.fillRate, LoadOutcome::Filled, LoadOutcome::NoFill);
        fails = outcome != LoadOutcome::Filled;
        // A filled load ends up with Internal here too, but the error is read only when fails is
        // true.
        error = outcome == LoadOutcome::NoFill ? VideoLoadError::NoFill
                : outcome == LoadOutcome::NetworkError ? VideoLoadError::NetworkError
                                                       : VideoLoadError::Internal;
    }
    // Before initialisation the refusal goes out without delay; an empty id or a lost connection
    // is still reported after the full load latency.
    const double delay = m_initialized ? m_settings.loadLatency : 0.0;
    answer(listener, delay, [this, placementId, fails, error](VideoNetworkListener* l) {
        if (fails) {
            if (l) l->onPlacementFailedToLoad(placementId, error, toString(error));
            return;
        }
        // Marked ready before the listener hears of it, so show can be called from inside
        // onPlacementLoaded. As m_ready is a set, loading an id twice before showing it still
        // allows one show only.
        m_ready.insert(placementId);
        if (l) l->onPlacementLoaded(placementId);
    });
}

void SimulatedVideoNetwork::show(const std::string& placementId, VideoNetworkListener* listener) {
    m_requests.push_back({AdFormat::Rewarded, placementId, "show"});
    // Refusals also go through the mailbox, so the listener is not called back from within show.
    // The inner lambda copies its values because it runs after show has returned.
    auto refuse = [&](VideoShowError error) {
        answer(listener, 0.0, [placementId, error](VideoNetworkListener* l) {
            if (l) l->onShowFailed(placementId, error, toString(error));
        });
    };
    if (!m_initialized) return refuse(VideoShowError::NotInitialized);
    // Tested before readiness: asking again for the placement that is playing reports
    // AlreadyShowing, although its ready entry is gone. A refused show leaves the ready set as it
    // was.
    if (m_showing) return refuse(VideoShowError::AlreadyShowing);
    if (!isReady(placementId)) return refuse(VideoShowError::NotReady);

    // Removed before the outcome is known, so a show that fails to play uses up the load as well.
    m_ready.erase(placementId);
    m_showing = true;
    m_showingPlacement = placementId;
    m_showingListener = listener;
    m_showingListenerLife = listener ? listener->lifeToken() : std::weak_ptr<const bool>();
    const int number = ++m_showNumber;
    const ShowOutcome outcome = m_shows.next(m_random, m_settings.watchRate, ShowOutcome::WatchedToEnd, ShowOutcome::ClosedEarly);
    if (outcome == ShowOutcome::FailedToShow) {
        // m_showing stays set until this answer, so other shows are refused in the meantime. No
        // start or completion is reported for a failed show.
        answer(listener, m_settings.startLatency, [this, placementId](VideoNetworkListener* l) {
            m_showing = false;
            if (l) l->onShowFailed(placementId, VideoShowError::Internal, "The video could not be played.");
        });
        return;
    }
    answer(listener, m_settings.startLatency, [placementId](VideoNetworkListener* l) {
        if (l) l->onShowStarted(placementId);
    });
    const bool completed = outcome == ShowOutcome::WatchedToEnd;
    // Counted from the show call, not from the start of the video. With the defaults a watched
    // video ends after 0.1 + 5.0 = 5.1 s, a skipped one after 0.1 + 2.5 = 2.6 s.
    const double ends = m_settings.startLatency + (completed ? m_settings.videoLength : m_settings.videoLength * 0.5);
    answer(listener, ends, [this, placementId, completed, number](VideoNetworkListener* l) {
        // Cleared before the listener is told, so onShowCompleted can start the next loaded
        // placement.
        if (number == m_showNumber) m_showing = false;
        if (l) l->onShowCompleted(placementId, completed ? VideoCompletion::Completed : VideoCompletion::Skipped);
    });
}

void SimulatedVideoNetwork::click() {
    if (!m_showing) {
        log::info("video network: a tap with no video playing does nothing");
        return;
    }
    // The token has to be checked here already, because answer calls lifeToken on the pointer it
    // is given and must not do so on a destroyed listener.
    VideoNetworkListener* listener = m_showingListenerLife.expired() ? nullptr : m_showingListener;
    const std::string placementId = m_showingPlacement;
    answer(listener, 0.0, [placementId](VideoNetworkListener* l) {
        if (l) l->onShowClicked(placementId);
    });
}

} // namespace dw
