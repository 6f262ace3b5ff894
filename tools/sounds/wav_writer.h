#pragma once

#include <filesystem>
#include <vector>

namespace sounds {

// Writes mono 16-bit PCM. Samples are clipped to -1..1; returns false when the file cannot be written.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sounds
