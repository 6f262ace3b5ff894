#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/services/analytics_sink.h"
#include "platform/services/browser_opener.h"
#include "platform/services/connectivity.h"
#include "platform/services/device_info.h"
#include "platform/services/recording_analytics.h"
#include "platform/services/sharing.h"
#include "platform/services/simulated_ad_network.h"
#include "platform/services/simulated_video_network.h"
#include "platform/services/toasts.h"

namespace dw {

class World;

struct ServiceOptions {
    // Set: analytics events are written to <folder>/analytics.log. Unset: they are kept in
    // memory, where tests read them.
    std::optional<std::filesystem::path> analyticsFolder;
    BrowserOpener::Mode browser = BrowserOpener::Mode::Record;
    DeviceInfo device = DeviceInfo::headless();
    Connectivity::Reachability reachability = Connectivity::Reachability::ViaLocalAreaNetwork;
    AdNetworkSettings adNetwork;
    VideoNetworkSettings videoNetwork;
};

// Every service stand-in of one run, built on the world whose frames deliver their answers.
// The program (or a test fixture) makes one and installs it; game code reaches it through
// services(). Destroy it before the world.
class PlatformServices {
public:
    explicit PlatformServices(World& world, ServiceOptions options = {});
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    AnalyticsSink& analytics() { return *m_analytics; }
    // The in-memory backend, or nullptr when events go to a file.
    RecordingAnalytics* recordedAnalytics() { return m_recorded; }
    DeviceInfo& device() { return m_device; }
    Connectivity& connectivity() { return m_connectivity; }
    SimulatedAdNetwork& adNetwork() { return m_adNetwork; }
    SimulatedVideoNetwork& videoNetwork() { return m_videoNetwork; }
    BrowserOpener& browser() { return m_browser; }
    Toasts& toasts() { return m_toasts; }
    Sharing& sharing() { return m_sharing; }

private:
    std::unique_ptr<AnalyticsSink> m_analytics;
    RecordingAnalytics* m_recorded;  // m_analytics itself when it records in memory
    DeviceInfo m_device;
    Connectivity m_connectivity;  // before the networks, which read it
    SimulatedAdNetwork m_adNetwork;
    SimulatedVideoNetwork m_videoNetwork;
    BrowserOpener m_browser;
    Toasts m_toasts;
    Sharing m_sharing;
};

// Installing nullptr removes the active services. A bundle being destroyed while installed
// removes itself.
void setActiveServices(PlatformServices* services);
bool hasActiveServices();
PlatformServices& services();

} // namespace dw
