/*
 * Builds sound clips from resource paths, working out each length from the WAV header without
 * reading the samples. Loading resolves the path, walks the file's chunks for the format and the
 * data size, and divides that size by the byte rate. A file that exists but cannot be understood
 * still gives a clip, with length 0.
 */
#include "platform/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace dw {

namespace {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    std::uint32_t byteRate = 0;
    std::uint32_t dataBytes = 0;
    bool haveFormat = false;
    bool haveData = false;
};

// Assembles the value lowest byte first, whatever the machine's own byte order: 44 AC 00 00 in hex
// gives 44100. The casts come before the shifts so that a high top byte is not shifted into the
// sign bit of an int.
std::uint32_t little32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t little16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Walks the RIFF chunks up to "data"; false when the file is not a RIFF/WAVE file.
bool readWavHeader(const std::filesystem::path& file, WavFormat& out) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return false;
    // Bytes 4 to 7 hold the RIFF size, which is not checked; the form type follows at offset 8.
    if (std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data()) + 8, 4) != "WAVE") {
        return false;
    }
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        const std::uint32_t size = little32(chunk.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) return false;
            out.channels = little16(fmt.data() + 2);
            out.sampleRate = static_cast<int>(little32(fmt.data() + 4));
            out.byteRate = little32(fmt.data() + 8);
            out.haveFormat = true;
            // Only 16 bytes of the format are read, so the rest must be skipped to land on the
            // next chunk header. Chunks of odd size are followed by a pad byte: size 18 skips 2
            // more bytes, and size 17 skips 1 plus the pad.
            in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
        } else if (id == "data") {
            out.dataBytes = size;
            out.haveData = true;
            // The walk ends at the data chunk, so a format chunk has to come before it for the
            // header to count as readable.
            return out.haveFormat;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    return false;
}

} // namespace

AudioClip::AudioClip(std::string name, float durationSeconds, int sampleRate, int channels, std::filesystem::path file)
    : m_name(std::move(name)),
      m_duration(durationSeconds > 0.0f ? durationSeconds : 0.0f),
      m_sampleRate(sampleRate),
      m_channels(channels),
      m_file(std::move(file)) {}

std::shared_ptr<const AudioClip> AudioClip::load(Resources& resources, std::string_view path) {
    const auto file = resources.filePath(path);
    if (!file) return nullptr;
    WavFormat format;
    // A byte rate of 0 is treated like an unreadable header, since the length is found by dividing
    // by it.
    if (!readWavHeader(*file, format) || format.byteRate == 0) {
        log::contentError(file->string(), "its header", "sound '{}' has no readable WAV header; its length is unknown", path);
        return std::make_shared<const AudioClip>(std::string(path), 0.0f, 0, 0, *file);
    }
    // For example, 352800 data bytes at 176400 bytes per second make a clip of 2 seconds.
    const float seconds = static_cast<float>(format.dataBytes) / static_cast<float>(format.byteRate);
    return std::make_shared<const AudioClip>(std::string(path), seconds, format.sampleRate, format.channels, *file);
}

} // namespace dw
