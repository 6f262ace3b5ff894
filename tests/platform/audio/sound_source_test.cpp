/*
 * Checks sound sources through a backend that records events instead of making sound. A test sets
 * a clip on a source, plays, stops or hides it, and then compares the recorded starts, stops and
 * volume changes in order. Voices end by game time, so tests about length step the world at 60
 * frames a second. The backend is a global, installed before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/world.h"

namespace {

using Event = dw::RecordingAudioBackend::Event;
using Kind = Event::Kind;

class SoundSourceTest : public ::testing::Test {
protected:
    void SetUp() override { dw::setAudioBackend(&backend); }
    // Uninstalls the backend while it still exists, since it is destroyed with the fixture shortly
    // afterwards.
    void TearDown() override { dw::setAudioBackend(nullptr); }

    dw::SoundSource& source() {
        // Created on first use and then reused, so repeated source() calls within a test act on
        // the same component.
        if (!m_source) m_source = &world.createObject("Speaker").addComponent<dw::SoundSource>();
        return *m_source;
    }
    static std::shared_ptr<const dw::AudioClip> clip(const char* name, float seconds) {
        // Built from a name and a length alone, so these tests need no sound files.
        return std::make_shared<const dw::AudioClip>(name, seconds);
    }
    void runSeconds(float seconds) {
        // Adding 0.5 rounds to whole frames: 0.4 seconds gives 24 and 0.2 gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world.step();
    }

    // Declared before the world and so destroyed after it, which keeps the recorder alive while
    // the sources go away.
    dw::RecordingAudioBackend backend;
    dw::World world;

private:
    dw::SoundSource* m_source = nullptr;
};

TEST_F(SoundSourceTest, PlayStartsTheClipAndPlayingAgainRestartsIt) {
    source().setClip(clip("Music", 30));
    source().setVolume(0.5f);
    source().setLoop(true);
    source().play();
    ASSERT_TRUE(source().isPlaying());
    source().play();
    // The second play() stops the running voice before starting a new one, hence Start, Stop,
    // Start and a single voice left.
    ASSERT_EQ(backend.events().size(), 3u);
    EXPECT_EQ(backend.events()[0].kind, Kind::Start);
    EXPECT_EQ(backend.events()[0].clip, "Music");
    EXPECT_FLOAT_EQ(backend.events()[0].volume, 0.5f);
    EXPECT_TRUE(backend.events()[0].loop);
    EXPECT_EQ(backend.events()[1].kind, Kind::Stop);
    EXPECT_EQ(backend.events()[2].kind, Kind::Start);
    EXPECT_EQ(backend.playingCount(), 1u);
}

TEST_F(SoundSourceTest, ANonLoopingClipEndsAfterItsLengthALoopingOneDoesNot) {
    for (bool looping : {false, true}) {
        auto& speaker = world.createObject("Speaker").addComponent<dw::SoundSource>();
        speaker.setClip(clip("Jingle", 0.5f));
        speaker.setLoop(looping);
        speaker.play();
        // The clip lasts 0.5 seconds. After 24 frames (0.4 s) both kinds still play, and after 36
        // (0.6 s) just the looping one does.
        runSeconds(0.4f);
        EXPECT_TRUE(speaker.isPlaying()) << looping;
        runSeconds(0.2f);
        EXPECT_EQ(speaker.isPlaying(), looping);
    }
}

TEST_F(SoundSourceTest, OneShotsOverlayAndDoNotReplaceTheClip) {
    source().setClip(clip("Music", 30));
    source().setVolume(0.8f);
    source().play();
    source().playOneShot(clip("Click", 0.1f), 0.5f);
    source().playOneShot(clip("Click", 0.1f));
    EXPECT_TRUE(source().isPlaying());
    const auto clicks = backend.starts("Click", dw::VoiceKind::OneShot);
    ASSERT_EQ(clicks.size(), 2u);
    // A one-shot's own scale is multiplied by the source's volume: 0.8 * 0.5 = 0.4. Without a
    // scale it plays at the full 0.8.
    EXPECT_FLOAT_EQ(clicks[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(clicks[1].volume, 0.8f);
    EXPECT_FALSE(clicks[0].loop);
    EXPECT_EQ(source().clip()->name(), "Music");
}

TEST_F(SoundSourceTest, VolumeIsClampedAndReachesThePlayingVoice) {
    source().setClip(clip("Music", 30));
    source().play();
    // Out-of-range values are pulled to the nearest end of 0 to 1. The backend must receive the
    // clamped 0, not the -1 that was passed in.
    source().setVolume(1.7f);
    EXPECT_EQ(source().volume(), 1.0f);
    source().setVolume(-1.0f);
    EXPECT_EQ(source().volume(), 0.0f);
    EXPECT_EQ(backend.events().back().kind, Kind::Volume);
    EXPECT_EQ(backend.events().back().volume, 0.0f);
}

TEST_F(SoundSourceTest, StopAndMissingClip) {
    source().play();  // no clip: nothing
    EXPECT_TRUE(backend.events().empty());
    source().playOneShot(nullptr);
    EXPECT_TRUE(backend.events().empty());
    source().setClip(clip("Music", 30));
    source().play();
    source().stop();
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(backend.events().back().kind, Kind::Stop);
    source().stop();  // twice is harmless
    // One Start and one Stop: the second stop() finds nothing playing and sends no event.
    EXPECT_EQ(backend.events().size(), 2u);
}

TEST_F(SoundSourceTest, HidingOrDisablingStopsAndSilencesTheSource) {
    source().setClip(clip("Music", 30));
    source().play();
    source().object().setActive(false);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(backend.playingCount(), 0u);
    // Both calls come while the object is hidden and must be dropped, not kept for later.
    source().play();
    source().playOneShot(clip("Click", 0.1f));
    source().object().setActive(true);
    source().setEnabled(false);
    source().play();
    // The one start counted is the very first play(). Showing the object again does not resume the
    // music, and a disabled source ignores play().
    EXPECT_EQ(backend.starts("Music", dw::VoiceKind::Clip).size(), 1u);
    EXPECT_TRUE(backend.starts("Click", dw::VoiceKind::OneShot).empty());
}

TEST_F(SoundSourceTest, AReplacedBackendIsNeverCalledAgain) {
    auto first = std::make_unique<dw::RecordingAudioBackend>();
    // Installed before source() first creates the component, so the voice starts on the backend
    // that is about to go away.
    dw::setAudioBackend(first.get());
    source().setClip(clip("Music", 30));
    source().play();
    dw::setAudioBackend(&backend);
    first.reset();  // a source that called into it now would touch freed memory
    EXPECT_FALSE(source().isPlaying());
    source().setVolume(0.3f);
    source().stop();
    source().play();
    // Neither setVolume() nor stop() reaches the new backend, because the voice belonged to the
    // old one. The last play() accounts for the single event.
    ASSERT_EQ(backend.events().size(), 1u);
    EXPECT_EQ(backend.events()[0].kind, Kind::Start);
}

} // namespace
