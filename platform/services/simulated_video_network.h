#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/services/ad_types.h"
#include "platform/services/callback_mailbox.h"
#include "platform/services/outcome_script.h"
#include "platform/services/video_network_listener.h"

namespace dw {

class World;
class Connectivity;

// Timing and fill of the simulated video network, in real seconds.
struct VideoNetworkSettings {
    double initializeLatency = 0.5;
    double loadLatency = 0.8;
    double startLatency = 0.1;  // from a show call to the video playing
    double videoLength = 5.0;   // a skipped video ends halfway
    float fillRate = 1.0f;
    float watchRate = 1.0f;
    bool initializationFails = false;
    std::uint64_t seed = 2;
};

// Stand-in for the video ad network with interstitial and rewarded placements. Placements are
// loaded and shown by id; a loaded placement is ready until it is shown once. Nothing is played
// or fetched: outcomes follow the settings and the scripted lists, after the latencies, in real
// time, so a video keeps playing (and ends) while game time stands still.
class SimulatedVideoNetwork {
public:
    // The game id a build with test ads switched on initialises with.
    static constexpr const char* kTestGameId = "test-game";

    // connectivity may be null (always reachable); it must outlive the network.
    SimulatedVideoNetwork(World& world, VideoNetworkSettings settings = {}, const Connectivity* connectivity = nullptr);

    // An empty game id fails with InvalidGameId. Initialising again after success only answers
    // ready again.
    void initialize(std::string gameId, bool testMode, VideoNetworkListener* listener);
    bool isInitialized() const { return m_initialized; }
    bool testMode() const { return m_testMode; }
    const std::string& gameId() const { return m_gameId; }

    void load(const std::string& placementId, VideoNetworkListener* listener);
    void show(const std::string& placementId, VideoNetworkListener* listener);
    bool isReady(const std::string& placementId) const { return m_ready.count(placementId) > 0; }
    bool isShowing() const { return m_showing; }
    // The player taps the video that is playing.
    void click();

    void scriptLoads(std::initializer_list<LoadOutcome> outcomes) { m_loads.add(outcomes); }
    // WatchedToEnd completes, ClosedEarly skips, FailedToShow reports a show failure.
    void scriptShows(std::initializer_list<ShowOutcome> outcomes) { m_shows.add(outcomes); }

    VideoNetworkSettings& settings() { return m_settings; }
    const std::vector<AdRequestRecord>& requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

private:
    template <class Fn>
    void answer(VideoNetworkListener* listener, double delay, Fn fn);

    VideoNetworkSettings m_settings;
    const Connectivity* m_connectivity;
    CallbackMailbox m_mailbox;
    Random m_random;
    OutcomeScript<LoadOutcome> m_loads;
    OutcomeScript<ShowOutcome> m_shows;
    std::vector<AdRequestRecord> m_requests;
    std::set<std::string, std::less<>> m_ready;
    std::string m_gameId;
    std::string m_showingPlacement;
    std::weak_ptr<const bool> m_showingListenerLife;
    VideoNetworkListener* m_showingListener = nullptr;
    bool m_initialized = false;
    bool m_initializing = false;
    bool m_testMode = false;
    bool m_showing = false;
    int m_showNumber = 0;
};

} // namespace dw
