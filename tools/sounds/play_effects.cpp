#include "tools/sounds/play_effects.h"

#include <cmath>

#include "tools/sounds/synth.h"

namespace sounds {
namespace {

float timeAt(size_t i) { return static_cast<float>(i) / kSampleRate; }

// A finished one-shot: loud enough, without clicks at its ends.
std::vector<float> finish(std::vector<float> out, float peak) {
  normalize(out, peak);
  fadeEnds(out, 0.003f);
  return out;
}

// Band-limited noise shaped by an envelope, added from start on: the body of most steps.
void noiseBurst(std::vector<float>& out, uint32_t seed, float start, float low, float high, float attack, float decay,
                float gain) {
  Noise noise(seed);
  LowPass lp(high);
  HighPass hp(low);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i) - start;
    if (t < 0.0f) continue;
    out[i] += gain * hp.process(lp.process(noise.next())) * envelope(t, attack, decay);
  }
}

// A pitched voice gliding from one frequency to another, with a little roughness.
void glide(std::vector<float>& out, float start, float length, float fromHz, float toHz, float attack, float decay,
           float gain, float roughness) {
  float phase = 0.0f;
  Noise noise(static_cast<uint32_t>(fromHz * 7.0f + toHz));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i) - start;
    if (t < 0.0f || t > length) continue;
    const float u = t / length;
    phase += kTwoPi * (fromHz + (toHz - fromHz) * u) * (1.0f + roughness * noise.next()) / kSampleRate;
    // A few harmonics, as a throat makes them.
    const float v = std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.25f * std::sin(3.0f * phase);
    out[i] += gain * v * envelope(t, attack, decay);
  }
}

// A struck bell or bar: a fundamental with inharmonic partials, ringing down.
void bell(std::vector<float>& out, float start, float hz, float decay, float gain) {
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = timeAt(i) - start;
    if (t < 0.0f) continue;
    const float w = kTwoPi * hz * t;
    out[i] += gain * (std::sin(w) + 0.35f * std::sin(2.76f * w) + 0.15f * std::sin(5.4f * w)) * envelope(t, 0.002f, decay);
  }
}

}  // namespace

std::vector<float> chop() {
  // The axe bites: a hollow wooden knock with a splintering crack on top.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.32f)));
  glide(out, 0.0f, 0.3f, 170.0f, 95.0f, 0.001f, 0.06f, 1.0f, 0.02f);
  noiseBurst(out, 101, 0.0f, 900.0f, 5000.0f, 0.0005f, 0.025f, 0.9f);
  noiseBurst(out, 103, 0.03f, 2000.0f, 7000.0f, 0.001f, 0.04f, 0.3f);
  return finish(std::move(out), 0.85f);
}

std::vector<float> stoneHit() {
  // The pick on rock: a hard, bright clack that rings a moment.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.3f)));
  noiseBurst(out, 107, 0.0f, 1500.0f, 8000.0f, 0.0003f, 0.018f, 1.0f);
  bell(out, 0.0f, 1150.0f, 0.05f, 0.45f);
  bell(out, 0.0f, 1730.0f, 0.035f, 0.25f);
  return finish(std::move(out), 0.8f);
}

std::vector<float> stepSand() {
  // Feet pressing into sand: a soft, dull crunch.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.2f)));
  noiseBurst(out, 109, 0.0f, 150.0f, 1300.0f, 0.015f, 0.05f, 1.0f);
  return finish(std::move(out), 0.45f);
}

std::vector<float> stepGrass() {
  // Grass brushing past: a light, airy rustle with a few crackles.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.22f)));
  noiseBurst(out, 113, 0.0f, 1800.0f, 7000.0f, 0.02f, 0.05f, 1.0f);
  noiseBurst(out, 127, 0.02f, 300.0f, 1200.0f, 0.005f, 0.03f, 0.5f);
  return finish(std::move(out), 0.4f);
}

std::vector<float> stepWater() {
  // Wading: a splash and a couple of bubbles.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.35f)));
  noiseBurst(out, 131, 0.0f, 400.0f, 3500.0f, 0.004f, 0.08f, 1.0f);
  for (const auto& [at, hz] : {std::pair{0.05f, 600.0f}, std::pair{0.12f, 850.0f}}) {
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = timeAt(i) - at;
      if (t < 0.0f || t > 0.08f) continue;
      phase += kTwoPi * (hz + 2500.0f * t) / kSampleRate;
      out[i] += 0.35f * std::sin(phase) * envelope(t, 0.004f, 0.02f);
    }
  }
  return finish(std::move(out), 0.5f);
}

std::vector<float> swimStroke() {
  // An arm through the water: a long swish that swells and falls away.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.7f)));
  Noise noise(137);
  LowPass lp(1400.0f);
  HighPass hp(200.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = timeAt(i) / 0.7f;
    const float swell = std::sin(3.14159265f * u) * std::sin(3.14159265f * u);
    out[i] = hp.process(lp.process(noise.next())) * swell;
  }
  return finish(std::move(out), 0.4f);
}

std::vector<float> animalHit() {
  // A short pained bleat.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.3f)));
  glide(out, 0.0f, 0.28f, 520.0f, 330.0f, 0.01f, 0.08f, 1.0f, 0.04f);
  noiseBurst(out, 139, 0.0f, 300.0f, 2000.0f, 0.001f, 0.02f, 0.4f);
  return finish(std::move(out), 0.7f);
}

std::vector<float> animalDeath() {
  // A long falling cry, then the body meeting the ground.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.9f)));
  glide(out, 0.0f, 0.6f, 420.0f, 140.0f, 0.02f, 0.25f, 1.0f, 0.05f);
  glide(out, 0.62f, 0.2f, 90.0f, 55.0f, 0.002f, 0.06f, 0.9f, 0.0f);
  noiseBurst(out, 149, 0.62f, 60.0f, 900.0f, 0.002f, 0.06f, 0.7f);
  return finish(std::move(out), 0.75f);
}

std::vector<float> playerHurt() {
  // A grunt through the teeth.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.32f)));
  glide(out, 0.0f, 0.3f, 190.0f, 120.0f, 0.01f, 0.07f, 1.0f, 0.08f);
  noiseBurst(out, 151, 0.0f, 500.0f, 3000.0f, 0.01f, 0.05f, 0.35f);
  return finish(std::move(out), 0.75f);
}

std::vector<float> craftDone() {
  // Two hammer taps and a bright note: made.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.75f)));
  for (float at : {0.0f, 0.13f}) {
    noiseBurst(out, 157, at, 600.0f, 4000.0f, 0.0005f, 0.02f, 0.8f);
    glide(out, at, 0.1f, 240.0f, 200.0f, 0.001f, 0.03f, 0.5f, 0.0f);
  }
  bell(out, 0.28f, noteHz(84), 0.18f, 0.8f);
  return finish(std::move(out), 0.75f);
}

std::vector<float> stationDone() {
  // A warm two-note ding: the campfire or the rack has finished its work.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.9f)));
  bell(out, 0.0f, noteHz(79), 0.25f, 1.0f);
  bell(out, 0.16f, noteHz(74), 0.3f, 0.8f);
  return finish(std::move(out), 0.7f);
}

std::vector<float> missionDone() {
  // A rising fanfare that lands on a held chord: the task is complete.
  std::vector<float> out(static_cast<size_t>(samplesFor(1.6f)));
  const int notes[] = {67, 72, 76, 79};
  for (int n = 0; n < 4; ++n) bell(out, 0.11f * static_cast<float>(n), noteHz(notes[n]), 0.14f, 0.7f);
  for (int note : {72, 76, 79, 84}) bell(out, 0.5f, noteHz(note), 0.45f, 0.5f);
  return finish(std::move(out), 0.8f);
}

}  // namespace sounds
