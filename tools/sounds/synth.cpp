/*
 * Supplies the noise, filters, envelope and buffer operations from which the clips are built.
 * Noise and the filters carry state from one call to the next, so a filter must see its samples in
 * order and one filter serves one signal; the free functions keep no state.
 */
#include "tools/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace sounds {

float Noise::next() {
  // xorshift32
  m_state ^= m_state << 13;
  m_state ^= m_state >> 17;
  m_state ^= m_state << 5;
  // Dividing by 2^31 maps the 32-bit state to 0..2 before the shift to -1..1.
  return static_cast<float>(m_state) / 2147483648.0f - 1.0f;
}

float Noise::uniform(float lo, float hi) { return lo + (next() * 0.5f + 0.5f) * (hi - lo); }

LowPass::LowPass(float cutoff) : m_a(1.0f - std::exp(-kTwoPi * cutoff / kSampleRate)) {}

float LowPass::process(float x) {
  m_y += m_a * (x - m_y);
  return m_y;
}

HighPass::HighPass(float cutoff) : m_low(cutoff) {}

// What the low-pass keeps is subtracted, leaving the fast changes.
float HighPass::process(float x) { return x - m_low.process(x); }

int samplesFor(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float noteHz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

float envelope(float t, float attack, float decay) {
  if (t < 0.0f) return 0.0f;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void mixWrapped(std::vector<float>& dst, const std::vector<float>& src, int offset, float gain) {
  if (dst.empty()) return;
  const int n = static_cast<int>(dst.size());
  for (size_t i = 0; i < src.size(); ++i) {
    // The second modulo handles negative offsets: with n = 10, -3 becomes 7.
    const int at = ((offset + static_cast<int>(i)) % n + n) % n;
    dst[static_cast<size_t>(at)] += src[i] * gain;
  }
}

void normalize(std::vector<float>& buffer, float peak) {
  float loudest = 0.0f;
  for (float s : buffer) loudest = std::max(loudest, std::fabs(s));
  // A silent buffer stays as it is, which avoids dividing by zero.
  if (loudest <= 0.0f) return;
  const float k = peak / loudest;
  for (float& s : buffer) s *= k;
}

void fadeEnds(std::vector<float>& buffer, float seconds) {
  // Half the length at most, so the two fades never overlap in a short buffer.
  const size_t n = std::min(buffer.size() / 2, static_cast<size_t>(samplesFor(seconds)));
  for (size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    buffer[i] *= k;
    buffer[buffer.size() - 1 - i] *= k;
  }
}

}  // namespace sounds
