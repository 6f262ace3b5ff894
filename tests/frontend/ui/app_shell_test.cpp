/*
 * Checks three small components of the app shell: toast and share hand their text to the active
 * platform services, whose recorders the tests read back, while the logs component sets the
 * logging switch. The services are reached through a global pointer, which the fixture sets and
 * clears around each test. When that pointer is null, toast and share log an error instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "frontend/ui/logs_manager.h"
#include "frontend/ui/show_toast.h"
#include "frontend/ui/social_media_sharing.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"

namespace {

class AppShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
    }
    void TearDown() override {
        dw::setActiveServices(nullptr);
        m_services.reset();
    }

    dw::World world;
    std::unique_ptr<dw::PlatformServices> m_services;
};

TEST_F(AppShellTest, ToastShowsTheTextOnTheAppSurface) {
    auto& toast = world.createObject("Toast").addComponent<ShowToast>();
    toast.showToastOnUiThread("Saved");
    toast.showToastOnUiThread("Saved again");
    EXPECT_THAT(m_services->toasts().shown(), ::testing::ElementsAre("Saved", "Saved again"));
    EXPECT_EQ(toast.toastString, "Saved again");
    EXPECT_EQ(toast.currentActivity, &m_services->toasts());
}

TEST_F(AppShellTest, ShareSendsSubjectAndStoreAddress) {
    auto& share = world.createObject("Share").addComponent<SocialMedia_Sharing>();
    share._name = "Driftwood";
    share.AppstoreLink = "https://example.org/driftwood";
    share.ShareOnAllAppsInstalled();
    ASSERT_EQ(m_services->sharing().requests().size(), 1u);
    EXPECT_EQ(m_services->sharing().requests()[0].subject, "Driftwood");
    EXPECT_EQ(m_services->sharing().requests()[0].text, "https://example.org/driftwood");
}

TEST_F(AppShellTest, WithoutServicesToastAndShareOnlyLog) {
    // Only the global pointer is cleared; m_services lives on, so its toast list can still be
    // checked for being empty.
    dw::setActiveServices(nullptr);
    dw::log::ScopedCapture capture;
    world.createObject("Toast").addComponent<ShowToast>().showToastOnUiThread("Saved");
    world.createObject("Share").addComponent<SocialMedia_Sharing>().ShareOnAllAppsInstalled();
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
    EXPECT_TRUE(m_services->toasts().shown().empty());
}

TEST_F(AppShellTest, LogSwitchFollowsTheSceneValueWhenCreated) {
    const bool before = dw::log::isEnabled();
    {
        // The scope spans both addComponent and the assignment, and the switch is checked only
        // after it closes, when the assigned value has taken effect.
        dw::World::ConstructionScope scope(world);
        world.createObject("Logs").addComponent<LogsManager>().enableLogs = false;
    }
    EXPECT_FALSE(dw::log::isEnabled());
    {
        dw::World::ConstructionScope scope(world);
        world.createObject("Logs").addComponent<LogsManager>().enableLogs = true;
    }
    EXPECT_TRUE(dw::log::isEnabled());
    // Logging is shared by the whole process, so the state found at the start is put back for
    // later tests.
    dw::log::setEnabled(before);
}

} // namespace
