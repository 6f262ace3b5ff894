// The opening trip's boat on a small sea: a boat with its trigger, sound and path, a piece of
// driftwood on the way and the rocks at the end of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gameplay/screen_fade.h"
#include "gameplay/startup_video.h"
#include "persistence/class_values.h"
#include "persistence/main_menu_slot.h"
#include "persistence/slot_keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/waypoint/waypoint_mover.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace {

using persistence::SlotKeys;

// Distances along +z and a speed chosen for easy sums: the boat's centre is level with the
// driftwood after 10 / 10 = 1 second and would be level with the rocks after 2.5, well inside the
// five seconds the tests allow.
constexpr float kBoatSpeed = 10.0f;
constexpr float kDriftwoodAt = 10.0f;
constexpr float kRocksAt = 25.0f;

// Sails one boat through a scene named "Trip" and lets it end in a bare scene named "GamePlay", so
// the change of scene can be seen without building the real one. Preferences live in memory and
// sounds are recorded, not played.
class StartUpVideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static values outlive a test, so they are reset before and after it. The slot is chosen
        // further down, after this reset, and must stay after it.
        persistence::resetClassValues();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        dw::setAudioBackend(&audio);
        m_services = std::make_unique<dw::PlatformServices>(world);
        dw::setActiveServices(m_services.get());
        MainMenuController::slotvalue = 1;
        world.scenes().registerScene("Trip", [this](dw::World& w) { buildTrip(w); });
        world.scenes().registerScene("GamePlay", [](dw::World& w) { w.createObject("GamePlayRoot"); });
    }
    void TearDown() override {
        // The active services, audio backend and preference store are global pointers to objects
        // this fixture owns. They are cleared here, before those objects are destroyed, so that
        // nothing reaches them through a dangling pointer.
        dw::setActiveServices(nullptr);
        m_services.reset();
        persistence::resetClassValues();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    // Stores the mission and sails from the origin towards +z.
    void start(int mission) {
        // Stored before the scene loads, so the trip starts with the mission already in place. The
        // step after the load request lets the scene come up before the boat is looked for.
        SlotKeys::setInt("Mission", mission);
        world.scenes().loadScene("Trip");
        world.step();
        ASSERT_NE(video(), nullptr);
    }
    void buildTrip(dw::World& w) {
        dw::World::ConstructionScope scope(w);
        dw::SceneObject& boat = w.createObject("Boat");
        auto& hull = boat.addComponent<dw::BoxCollider>();
        hull.setTrigger(true);
        hull.setSize({2.0f, 2.0f, 4.0f});
        auto& sound = boat.addComponent<dw::SoundSource>();
        sound.setClip(std::make_shared<dw::AudioClip>("BoatWaves", 6.0f));
        sound.setLoop(true);
        auto& mover = boat.addComponent<dw::waypoint::WaypointMover>();
        // The path ends far beyond the rocks at 25, so a boat that stops near them was stopped by
        // them and not by reaching its last point.
        mover.points = {{0.0f, 0.0f, 60.0f}};
        mover.speed = kBoatSpeed;
        dw::SceneObject& splash = w.createObject("Splash", &boat);
        // Starts hidden, because its appearance is what the tests take as the sign that the rocks
        // were hit.
        splash.setActive(false);

        dw::SceneObject& canvas = w.createObject("FadeCanvas");
        canvas.addComponent<dw::Canvas>();
        canvas.addComponent<dw::LayoutRect>();
        dw::SceneObject& fade = w.createObject("Fade", &canvas);
        fade.addComponent<dw::LayoutRect>();
        // Fully transparent at the start; the fade darkens it over one second once it is switched
        // on.
        fade.addComponent<dw::Image>().setColour({0.0f, 0.0f, 0.0f, 0.0f});
        fade.addComponent<ScreenFade>().seconds = 1.0f;
        fade.setActive(false);

        auto& trip = boat.addComponent<StartUpVideo>();
        trip.particle = &splash;
        trip.fade = &fade;
        // These are placed exactly where the main rocks are, so the boat meets them together with
        // it.
        for (const char* name : extraRocks) rock(w, name, "Stone", kRocksAt);
        rock(w, "Driftwood", "Untagged", kDriftwoodAt);
        rock(w, "Rocks", "Stone", kRocksAt);
    }
    // Driftwood and rocks are built alike and differ in tag and place, so the tag is what decides
    // whether a contact ends the trip.
    static void rock(dw::World& w, const char* name, const char* tag, float ahead) {
        dw::SceneObject& object = w.createObject(name);
        object.setTag(tag);
        object.setPosition({0.0f, 0.0f, ahead});
        object.addComponent<dw::SphereCollider>().setRadius(1.0f);
    }

    void run(float seconds) {
        // Half a frame is added before the fraction is cut off, so a product that falls just short
        // of a whole number is not one frame too few: 113.99 gives 114.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Frames until the splash shows; false after the given seconds without it.
    bool sailUntilTheSplash(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            world.step();
            // The boat is looked up again each frame and may be null, since the scene can change
            // while the loop runs.
            if (video() && video()->particle->activeSelf()) return true;
        }
        return false;
    }
    StartUpVideo* video() { return world.findComponent<StartUpVideo>(true); }
    dw::waypoint::WaypointMover& mover() { return *video()->object().getComponent<dw::waypoint::WaypointMover>(); }
    // Counts starts recorded by the backend, which tells one start from several; asking the source
    // whether it plays would not.
    std::size_t boatSoundStarts() const { return audio.starts("BoatWaves", dw::VoiceKind::Clip).size(); }
    // Asks for the scene's name and for the object its builder makes, so a scene that is named but
    // not yet built does not count.
    bool reloaded() { return world.scenes().activeSceneName() == "GamePlay" && world.find("GamePlayRoot"); }

    std::vector<const char*> extraRocks;
    dw::World world{3};
    dw::RecordingAudioBackend audio;
    std::unique_ptr<dw::PlatformServices> m_services;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(StartUpVideoTest, TheBoatSoundStartsHalfASecondIn) {
    start(0);
    // The two runs bracket the half second: silent after 0.4 s, started exactly once by 0.6 s.
    run(0.4f);
    EXPECT_EQ(boatSoundStarts(), 0u);
    run(0.2f);
    EXPECT_EQ(boatSoundStarts(), 1u);
    EXPECT_TRUE(video()->object().getComponent<dw::SoundSource>()->isPlaying());
}

TEST_F(StartUpVideoTest, SailingPastAnythingButRocksChangesNothing) {
    start(0);
    run((kDriftwoodAt + 2.0f) / kBoatSpeed);  // through the driftwood and out again
    EXPECT_GT(video()->object().position().z, kDriftwoodAt);
    EXPECT_TRUE(mover().isMoving());
    EXPECT_FALSE(video()->particle->activeSelf());
    EXPECT_FALSE(video()->fade->activeSelf());
    // The call that ends the trip is delayed, so its effect would not show yet; asking for it by
    // name catches a trip that was wrongly set to end.
    EXPECT_FALSE(video()->isCallScheduled("BoatFalse"));
}

TEST_F(StartUpVideoTest, TheRocksStopTheBoatAndTwoSecondsLaterTheFirstMissionLoads) {
    start(0);
    ASSERT_TRUE(sailUntilTheSplash(5.0f));
    // The place of the stop is kept to check that the boat does not creep on during the wait.
    const glm::vec3 wreck = video()->object().position();
    EXPECT_LT(wreck.z, kRocksAt);
    EXPECT_TRUE(mover().isStopped());
    EXPECT_TRUE(video()->fade->activeSelf());
    // Stops just short of two seconds, when the screen is dark but the mission must still be 0;
    // the next tenth completes the wait and moves it to 1.
    run(1.9f);
    EXPECT_EQ(video()->object().position(), wreck);
    EXPECT_GT(video()->fade->getComponent<dw::Image>()->alpha(), 0.9f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 0);
    run(0.1f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 1);
    run(0.1f);
    EXPECT_TRUE(reloaded());
    // This path shows no advert and reports nothing.
    EXPECT_TRUE(m_services->recordedAnalytics()->events().empty());
}

TEST_F(StartUpVideoTest, TheWaitAfterTheRocksIsInGameTime) {
    start(0);
    ASSERT_TRUE(sailUntilTheSplash(5.0f));
    // With the scale at 0 frames go on but game time stands still, so three seconds of frames use
    // up none of the wait. The full two seconds are still due afterwards.
    world.setTimeScale(0.0f);
    run(3.0f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 0);
    world.setTimeScale(1.0f);
    run(2.1f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 1);
}

// Two rocks met at once each schedule the end of the trip; the slot still moves on by one mission
// only, so the rescue that follows is not skipped.
TEST_F(StartUpVideoTest, RocksMetTogetherEndTheTripOnce) {
    // Set before the start, because the scene builder reads this list while it loads.
    extraRocks = {"MoreRocks"};
    start(0);
    ASSERT_TRUE(sailUntilTheSplash(5.0f));
    // Runs past the two seconds after which both delayed calls are due; if each of them counted,
    // the mission would read 2.
    run(2.5f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 1);
    EXPECT_TRUE(reloaded());
}

} // namespace
