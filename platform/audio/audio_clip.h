#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace dw {

class Resources;

// A sound asset: its resource path, its file, and what the file's header says about it. The
// samples themselves are the output backend's business.
class AudioClip {
public:
    AudioClip(std::string name, float durationSeconds, int sampleRate = 0, int channels = 0,
              std::filesystem::path file = {});

    // The clip at a resource path ("ButtonClick" or "sounds/ButtonClick"), its length read from
    // the WAV header. nullptr, with an error line, when no such file exists; a file whose header
    // cannot be read gives a clip of unknown length (0) and an error line.
    static std::shared_ptr<const AudioClip> load(Resources& resources, std::string_view path);

    const std::string& name() const { return m_name; }
    // Seconds; 0 when unknown.
    float duration() const { return m_duration; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }
    const std::filesystem::path& file() const { return m_file; }

private:
    std::string m_name;
    float m_duration;
    int m_sampleRate;
    int m_channels;
    std::filesystem::path m_file;
};

} // namespace dw
