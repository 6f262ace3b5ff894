/*
 * Exercises the sound manager against a recording audio backend, which lets tests count starts by
 * clip and by kind: Clip for music, OneShot for effects. A manager registers itself as
 * SoundManager::Instance in its first frame, so the fixture loads the start-up scene and steps
 * once before a test runs. Music calls act on the registered manager's source, while effects use
 * the source of the manager they are called on. Stored settings reach the manager through
 * applyStoredSoundSettings, which takes the "sound" and "Volume" preferences. Instance, backend
 * and store are process-wide, and the fixture clears them after its tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/class_values.h"
#include "frontend/sound_manager.h"
#include "frontend/sound_settings.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"

namespace {

using Kind = dw::RecordingAudioBackend::Event::Kind;

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontend::resetClassValues();
        m_store = dw::PreferenceStore::openInMemory();
        dw::setActivePreferenceStore(m_store.get());
        dw::setAudioBackend(&backend);
        world.scenes().registerScene("StartUp", [](dw::World& w) { makeSoundManager(w); });
        world.scenes().registerScene("MainMenu", [](dw::World& w) { w.createObject("Menu"); });
        world.scenes().loadScene("StartUp");
        world.step();  // the manager's first frame
    }
    void TearDown() override {
        // The process-wide pointers are cleared here, while the backend, world and store they lead
        // to still exist; the members are destroyed only after TearDown.
        frontend::resetClassValues();
        dw::setAudioBackend(nullptr);
        dw::setActivePreferenceStore(nullptr);
    }

    SoundManager& manager() { return *SoundManager::Instance; }
    dw::SoundSource& source() { return *manager().audio_source; }
    std::size_t oneShots(const char* clip) const { return backend.starts(clip, dw::VoiceKind::OneShot).size(); }
    std::size_t musicStarts(const char* clip) const { return backend.starts(clip, dw::VoiceKind::Clip).size(); }

    dw::RecordingAudioBackend backend;
    // Declared after backend, so the world and its sources are destroyed first.
    dw::World world;

private:
    std::unique_ptr<dw::PreferenceStore> m_store;
};

TEST_F(SoundManagerTest, RegistersOnItsFirstFrameAndOutlivesSceneLoads) {
    ASSERT_TRUE(SoundManager::Instance);
    SoundManager* registered = SoundManager::Instance.get();
    EXPECT_EQ(registered->audio_source.get(), registered->object().getComponent<dw::SoundSource>());
    registered->StartGamePlaySound();
    world.scenes().loadScene("MainMenu");
    world.step();
    EXPECT_EQ(SoundManager::Instance.get(), registered);
    EXPECT_NE(world.find("SoundManager"), nullptr);
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(SoundManagerTest, TheManagerThatStartedLastIsTheRegisteredOne) {
    SoundManager* first = SoundManager::Instance.get();
    dw::SceneObject& second = makeSoundManager(world);
    EXPECT_EQ(SoundManager::Instance.get(), first);  // not before its first frame
    world.step();
    EXPECT_EQ(SoundManager::Instance.get(), second.getComponent<SoundManager>());
    // Music asked of the old one plays on the registered one's source.
    first->StartGamePlaySound();
    EXPECT_TRUE(second.getComponent<dw::SoundSource>()->isPlaying());
    EXPECT_FALSE(first->audio_source->isPlaying());
}

TEST_F(SoundManagerTest, EachEffectPlaysItsClipOnceOverTheMusic) {
    struct Case {
        void (SoundManager::*operation)();
        const char* clip;
    };
    const Case cases[] = {
        {&SoundManager::ButtonSound, "sounds/ButtonClick"},
        {&SoundManager::PickUpItemSoundfun, "sounds/Pickup"},
        {&SoundManager::EatingSoundfun, "sounds/Eating"},
        {&SoundManager::DrinkingSoundfun, "sounds/Drinking"},
        {&SoundManager::SpinnerRotationSound, "sounds/SpinTick"},
        {&SoundManager::SparkSoundfun, "sounds/Spark"},
    };
    // The music runs before the effects so that the checks after the loop can show it untouched:
    // same clip, still playing, and started once rather than brought back by a new start.
    manager().StartGamePlaySound();
    for (const Case& c : cases) {
        (manager().*c.operation)();
        EXPECT_EQ(oneShots(c.clip), 1u) << c.clip;
    }
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip()->name(), "sounds/GameplayMusic1");
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 1u);
}

TEST_F(SoundManagerTest, StartingTheMusicAgainRestartsTheTrack) {
    manager().StartGamePlaySound();
    manager().StartGamePlaySound();
    // Two starts but one voice playing: the second start takes the first one's place instead of
    // layering over it. Changing to the second track keeps the count at one as well.
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 2u);
    EXPECT_EQ(backend.playingCount(), 1u);
    manager().StartSecondGamePlaySound();
    EXPECT_EQ(source().clip()->name(), "sounds/GameplayMusic2");
    EXPECT_EQ(backend.playingCount(), 1u);
    manager().StopGamePlaySound();
    EXPECT_FALSE(source().isPlaying());
}

TEST_F(SoundManagerTest, SoundOffDuringPlayKeepsClicksAndStopsMusic) {
    // With no "sound" key stored the music plays; 1 switches it off, and 0 switches it on again in
    // a later test.
    applyStoredSoundSettings(manager(), MusicOffAction::Stop);
    ASSERT_TRUE(source().isPlaying());
    dw::prefs().setInt("sound", 1);
    applyStoredSoundSettings(manager(), MusicOffAction::Stop);
    manager().ButtonSound();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(oneShots("sounds/ButtonClick"), 1u);
}

TEST_F(SoundManagerTest, StoredVolumeScalesMusicAndClicksAlike) {
    struct Case {
        bool stored;
        float volume;
    };
    // The order matters: 0.35 is stored first, then the key is deleted, so 0.7 has to be the
    // default and not a leftover. The last case shows that a stored 0 is a volume of its own: the
    // track still starts, silently, and does not fall back to 0.7.
    for (const Case c : {Case{true, 0.35f}, Case{false, 0.7f}, Case{true, 0.0f}}) {
        // Each pass starts the track again, so old events must go for the counts of one to hold.
        backend.clear();
        if (c.stored) {
            dw::prefs().setFloat("Volume", c.volume);
        } else {
            dw::prefs().deleteKey("Volume");
        }
        applyStoredSoundSettings(manager(), MusicOffAction::Stop);
        manager().ButtonSound();
        const auto music = backend.starts("sounds/GameplayMusic1", dw::VoiceKind::Clip);
        const auto click = backend.starts("sounds/ButtonClick", dw::VoiceKind::OneShot);
        ASSERT_EQ(music.size(), 1u);
        ASSERT_EQ(click.size(), 1u);
        EXPECT_FLOAT_EQ(music[0].volume, c.volume);
        EXPECT_FLOAT_EQ(click[0].volume, c.volume);
    }
}

TEST_F(SoundManagerTest, MusicOffInTheMenuLeavesTheMusicUnstarted) {
    dw::prefs().setInt("sound", 1);
    // The music has not been started yet, so there is none to stop; the check is that applying the
    // settings does not start it.
    applyStoredSoundSettings(manager(), MusicOffAction::LeaveAlone);
    EXPECT_EQ(musicStarts("sounds/GameplayMusic1"), 0u);
    // Switched back on, the source is enabled again and the track starts.
    source().setEnabled(false);
    dw::prefs().setInt("sound", 0);
    applyStoredSoundSettings(manager(), MusicOffAction::LeaveAlone);
    EXPECT_TRUE(source().enabled());
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothing) {
    manager().button_sound_clip.reset();
    manager().first_gameplay_sound.reset();
    manager().ButtonSound();
    manager().StartGamePlaySound();
    EXPECT_TRUE(backend.events().empty());
    EXPECT_FALSE(source().isPlaying());
}

TEST(SoundManagerUnregistered, MusicBeforeAnyManagerStartedLogsAndPlaysNothing) {
    frontend::resetClassValues();
    dw::RecordingAudioBackend backend;
    dw::setAudioBackend(&backend);
    dw::World world;
    // The world is not stepped here, so this manager exists without having registered itself.
    SoundManager& early = *makeSoundManager(world).getComponent<SoundManager>();
    dw::log::ScopedCapture capture;
    early.StartGamePlaySound();
    early.StopGamePlaySound();
    early.ButtonSound();  // effects use the manager's own source
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
    EXPECT_EQ(backend.starts("sounds/GameplayMusic1", dw::VoiceKind::Clip).size(), 0u);
    EXPECT_EQ(backend.starts("sounds/ButtonClick", dw::VoiceKind::OneShot).size(), 1u);
    // The backend is a local, so the global pointer to it must not outlast it.
    dw::setAudioBackend(nullptr);
}

} // namespace
