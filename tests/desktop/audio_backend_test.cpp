/*
 * Runs the mixer backend against a real SDL audio driver and checks the life of its voices:
 * starting, ending, looping, stopping and refusing a clip it cannot read. The fixture builds a
 * fresh backend for each test and loads two clips through the resources.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "desktop/mixer_audio_backend.h"
#include "test_window.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/resources.h"

namespace desktop {
namespace {

// SDL's dummy driver plays into nothing at real speed: voices start, run their length and end
// as on a sound card, without needing one.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the backend is built, because SDL reads the variable when it picks its
        // audio driver. The last argument replaces a value already set.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        {
            DriverAllocations driver;
            backend = std::make_unique<MixerAudioBackend>();
        }
        // The skip returns from SetUp at once, so no clips are loaded and the test body does not
        // run.
        if (!backend->ok()) GTEST_SKIP() << "no audio output, not even SDL's dummy one: " << backend->error();
        click = dw::AudioClip::load(resources, "ButtonClick");
        music = dw::AudioClip::load(resources, "GameplayMusic1");
        ASSERT_TRUE(click && music);
    }

    dw::Resources resources;
    std::unique_ptr<MixerAudioBackend> backend;
    std::shared_ptr<const dw::AudioClip> click, music;
};

TEST_F(MixerTest, OneShotsEndAfterTheirLengthLoopsKeepGoingStopEndsAVoice) {
    const dw::VoiceId shot = backend->startVoice(*click, 0.5f, false, dw::VoiceKind::OneShot);
    const dw::VoiceId song = backend->startVoice(*music, 0.7f, true, dw::VoiceKind::Clip);
    // Id 0 means that no voice started.
    ASSERT_NE(shot, 0u);
    ASSERT_NE(song, 0u);
    EXPECT_NE(shot, song);
    EXPECT_TRUE(backend->isVoicePlaying(song));
    backend->setVoiceVolume(song, 0.35f);
    // The click lasts 70 ms; a busy machine may feed the output late, so allow it a few seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend->isVoicePlaying(shot) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(backend->isVoicePlaying(shot));
    EXPECT_TRUE(backend->isVoicePlaying(song));
    backend->stopVoice(song);
    EXPECT_FALSE(backend->isVoicePlaying(song));
    backend->stopVoice(song);  // twice is harmless
    // An id that came from neither start call must be tolerated too.
    backend->stopVoice(12345);
}

TEST_F(MixerTest, ManyOverlappingOneShotsAllStart) {
    std::vector<dw::VoiceId> voices;
    // Music rather than the click: a 70 ms sound could end before the second loop asks about it.
    // Checking only after all 80 have started also catches a late voice that cuts off an early
    // one.
    for (int i = 0; i < 80; ++i) voices.push_back(backend->startVoice(*music, 0.1f, false, dw::VoiceKind::OneShot));
    for (dw::VoiceId v : voices) EXPECT_TRUE(backend->isVoicePlaying(v));
}

TEST_F(MixerTest, AClipWithoutAReadableFileStartsNothing) {
    const dw::AudioClip nowhere("Nowhere", 1.0f, 22050, 1, "/nonexistent/Nowhere.wav");
    EXPECT_EQ(backend->startVoice(nowhere, 1.0f, false, dw::VoiceKind::OneShot), 0u);
    // This clip is given no path at all, while the one above names a file that does not exist.
    const dw::AudioClip noFile("NoFile", 1.0f);
    EXPECT_EQ(backend->startVoice(noFile, 1.0f, false, dw::VoiceKind::OneShot), 0u);
}

} // namespace
} // namespace desktop
