/*
 * Tests that a clip gets its length, rate and channel count from a WAV header. The helpers build
 * WAV files byte by byte in a temporary sounds folder, and the clips are loaded from there through
 * a Resources object rooted at it. A last test loads the game's own sounds instead and requires a
 * positive length from each.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/audio/audio_clip.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace {

namespace fs = std::filesystem;

// Least significant byte first, as RIFF files store numbers, whatever the byte order of the
// machine running the test.
void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

// A PCM WAV with an extra chunk before "data", as some tools write.
std::string wav(int sampleRate, int channels, std::uint32_t dataBytes) {
    std::string fmt;
    // Format tag 1 is plain PCM.
    put16(fmt, 1);
    put16(fmt, static_cast<std::uint16_t>(channels));
    put32(fmt, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, at two bytes a sample: 8000 Hz in stereo gives 32000.
    put32(fmt, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(fmt, static_cast<std::uint16_t>(channels * 2));
    put16(fmt, 16);
    std::string body = "WAVE";
    body += "fmt ";
    put32(body, static_cast<std::uint32_t>(fmt.size()));
    body += fmt;
    body += "LIST";
    // The size leaves out the pad byte, so a reader that skips 3 bytes instead of 4 misses the
    // "data" chunk that follows.
    put32(body, 3);
    body += "abc";
    body.push_back('\0');  // odd chunks are padded
    body += "data";
    put32(body, dataBytes);
    body += std::string(dataBytes, '\0');
    std::string file = "RIFF";
    // Counts from "WAVE" onwards, without the eight bytes of "RIFF" and the size itself.
    put32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

class ClipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        m_dir = fs::temp_directory_path() / ("driftwood-clip-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "sounds");
        resources.setRoot(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void write(const std::string& name, const std::string& bytes) {
        // The temporary stream is closed at the end of the statement, so the bytes are on file
        // before a test loads the clip.
        std::ofstream(m_dir / "sounds" / name, std::ios::binary) << bytes;
    }
    dw::Resources resources;

private:
    fs::path m_dir;
};

TEST_F(ClipTest, LengthComesFromTheHeader) {
    // 8000 bytes of samples at 32000 bytes a second make 0.25 seconds.
    write("Tick.wav", wav(8000, 2, 8000 * 2 * 2 / 4));  // a quarter second of stereo
    auto clip = dw::AudioClip::load(resources, "Tick");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Tick");
    EXPECT_FLOAT_EQ(clip->duration(), 0.25f);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_EQ(clip->channels(), 2);
}

TEST_F(ClipTest, UnreadableHeaderGivesAClipOfUnknownLength) {
    write("Broken.wav", "RIFF\x10\0\0\0WAVEjunk");
    dw::log::ScopedCapture capture;
    auto clip = dw::AudioClip::load(resources, "Broken");
    // A file that exists but cannot be read still yields a clip, with length 0 and one logged
    // error, whereas a missing file yields null. Callers therefore have to handle both cases.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->duration(), 0.0f);
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 1u);
}

TEST_F(ClipTest, MissingFileGivesNoClip) {
    dw::log::ScopedCapture capture;
    EXPECT_EQ(dw::AudioClip::load(resources, "Nothing"), nullptr);
    EXPECT_FALSE(capture.linesAt(dw::log::Level::Error).empty());
}

TEST(GameSounds, EveryShippedSoundHasALength) {
    dw::Resources resources;
    const auto names = resources.listFolder("sounds");
    // Without this an empty or wrongly located folder would let the loop pass without checking
    // anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto clip = dw::AudioClip::load(resources, name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->duration(), 0.0f) << name;
    }
}

} // namespace
