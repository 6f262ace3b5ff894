/*
 * Builds the set of services for a run and keeps a global pointer to the installed one.
 * setActiveServices() only stores the pointer and takes no ownership, so the caller must keep the
 * object alive while it is installed. services() returns that object, or a shared fallback when
 * none is installed and asserts are compiled out.
 */
#include "platform/services/platform_services.h"

#include <cassert>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/file_analytics.h"

namespace dw {
namespace {

PlatformServices* g_active = nullptr;

std::unique_ptr<AnalyticsSink> makeAnalytics(const ServiceOptions& options) {
    if (options.analyticsFolder) return std::make_unique<FileAnalytics>(*options.analyticsFolder);
    return std::make_unique<RecordingAnalytics>();
}

} // namespace

// Members are built in declaration order: m_recorded needs m_analytics to exist already, and the
// cast gives null for the file backend.
PlatformServices::PlatformServices(World& world, ServiceOptions options)
    : m_analytics(makeAnalytics(options)),
      m_recorded(dynamic_cast<RecordingAnalytics*>(m_analytics.get())),
      m_device(std::move(options.device)),
      m_connectivity(options.reachability),
      m_adNetwork(world, std::move(options.adNetwork), &m_connectivity),
      m_videoNetwork(world, std::move(options.videoNetwork), &m_connectivity),
      m_browser(options.browser) {}

PlatformServices::~PlatformServices() {
    // Another bundle may have been installed since, and that one must stay active.
    if (g_active == this) g_active = nullptr;
}

void setActiveServices(PlatformServices* services) { g_active = services; }

bool hasActiveServices() { return g_active != nullptr; }

PlatformServices& services() {
    assert(g_active && "services() called with none installed: call setActiveServices() at start-up");
    if (!g_active) {
        // Release builds carry on with stand-ins whose answers never arrive (their world never
        // runs a frame), rather than crash.
        static World idle;
        // Declared after idle so that it is destroyed first: statics end in reverse order, and the
        // services must go before their world.
        static PlatformServices fallback(idle);
        static bool reported = false;
        if (!reported) {
            log::error("services: used with none installed; analytics, ads and links go nowhere. Install them with "
                       "setActiveServices() at start-up");
            reported = true;
        }
        return fallback;
    }
    return *g_active;
}

} // namespace dw
