#pragma once

#include <cstdint>
#include <vector>

namespace sounds {

inline constexpr int kSampleRate = 22050;
inline constexpr float kTwoPi = 6.28318530718f;

// A fixed-seed generator so that every run writes byte-identical files.
class Noise {
 public:
  explicit Noise(uint32_t seed) : m_state(seed ? seed : 1u) {}
  float next();             // uniform in -1..1
  float uniform(float lo, float hi);

 private:
  uint32_t m_state;
};

// One-pole filters; cutoff in Hz.
class LowPass {
 public:
  explicit LowPass(float cutoff);
  float process(float x);

 private:
  float m_a;
  float m_y = 0.0f;
};

class HighPass {
 public:
  explicit HighPass(float cutoff);
  float process(float x);

 private:
  LowPass m_low;
};

int samplesFor(float seconds);
float noteHz(int midiNote);

// Attack/decay envelope: linear rise over attack seconds, exponential fall with the given decay time.
float envelope(float t, float attack, float decay);

// Adds src into dst starting at offset; samples beyond the end wrap to the start, which keeps loops seamless.
void mixWrapped(std::vector<float>& dst, const std::vector<float>& src, int offset, float gain);

// Scales the buffer so its loudest sample sits at peak.
void normalize(std::vector<float>& buffer, float peak);

// Short fades at both ends so one-shots start and stop without a click.
void fadeEnds(std::vector<float>& buffer, float seconds);

}  // namespace sounds
