/*
 * Synthesizes clips sample by sample from sines, filtered noise and envelopes. A public function
 * fills a zeroed buffer with its layers and then calls normalize, so the gains inside a clip set
 * the balance between layers, not the final level. One-shots finish with fadeEnds; the loops,
 * birdAmbience and boatWaves, leave it out because a fade would dip the sound at the loop point.
 * Noise seeds are fixed and local, so an extra draw alters later noise in that clip alone.
 */
#include "tools/sounds/effects.h"

#include <cmath>

#include "tools/sounds/synth.h"

namespace sounds {

std::vector<float> buttonClick() {
  std::vector<float> out(static_cast<size_t>(samplesFor(0.07f)));
  Noise noise(11);
  HighPass hp(1500.0f);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // The phase is summed step by step because the pitch moves, from 1800 Hz at the start to 1380
    // Hz at 0.07 s; multiplying the current pitch by t would sweep twice as fast.
    phase += kTwoPi * (1800.0f - 6000.0f * t) / kSampleRate;
    const float tone = std::sin(phase) * envelope(t, 0.001f, 0.012f);
    const float tick = hp.process(noise.next()) * envelope(t, 0.0005f, 0.004f);
    out[i] = 0.7f * tone + 0.5f * tick;
  }
  normalize(out, 0.8f);
  fadeEnds(out, 0.002f);
  return out;
}

std::vector<float> pickup() {
  // Two rising notes, the second a fifth above: a short "got it".
  std::vector<float> out(static_cast<size_t>(samplesFor(0.26f)));
  const float notes[2] = {noteHz(76), noteHz(83)};
  const float starts[2] = {0.0f, 0.07f};
  for (int n = 0; n < 2; ++n) {
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate - starts[n];
      // The phase stays at zero until the note begins, and the first note rings on under the
      // second.
      if (t < 0.0f) continue;
      phase += kTwoPi * notes[n] * (1.0f + 0.04f * t) / kSampleRate;
      const float v = std::sin(phase) + 0.3f * std::sin(2.0f * phase);
      out[i] += v * envelope(t, 0.004f, 0.06f);
    }
  }
  normalize(out, 0.75f);
  fadeEnds(out, 0.003f);
  return out;
}

std::vector<float> eating() {
  // Three crunchy bites: band-limited noise bursts with a rough amplitude.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.75f)));
  Noise noise(23);
  const float bites[3] = {0.0f, 0.24f, 0.47f};
  for (float start : bites) {
    // Fresh filters start each bite from rest, while the shared noise runs on so that the bites
    // differ.
    LowPass lp(2600.0f);
    HighPass hp(500.0f);
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate - start;
      // Bites last at most 0.2 s and start at least 0.23 s apart, so they do not overlap.
      if (t < 0.0f || t > 0.2f) continue;
      // A separate draw sets the roughness: values above 0.2 in -1..1, about 40 percent of
      // samples, pass at full level and the others at 0.35.
      const float grain = noise.next() > 0.2f ? 1.0f : 0.35f;
      const float v = hp.process(lp.process(noise.next())) * grain;
      out[i] += v * envelope(t, 0.006f, 0.05f);
    }
  }
  normalize(out, 0.7f);
  fadeEnds(out, 0.004f);
  return out;
}

std::vector<float> drinking() {
  // Gulps: a low tone whose pitch rises quickly inside each gulp, like a bubble.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.8f)));
  const float gulps[3] = {0.0f, 0.25f, 0.5f};
  for (float start : gulps) {
    float phase = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate - start;
      if (t < 0.0f || t > 0.22f) continue;
      // Each gulp restarts at 220 Hz and reaches 418 Hz at its 0.22 s limit.
      phase += kTwoPi * (220.0f + 900.0f * t) / kSampleRate;
      out[i] += std::sin(phase) * envelope(t, 0.015f, 0.06f);
    }
  }
  normalize(out, 0.7f);
  fadeEnds(out, 0.004f);
  return out;
}

std::vector<float> spinTick() {
  // A dry wooden tick; forty of them play in two seconds, so it must be short.
  std::vector<float> out(static_cast<size_t>(samplesFor(0.04f)));
  Noise noise(37);
  LowPass lp(5000.0f);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    phase += kTwoPi * 1250.0f / kSampleRate;
    out[i] = (0.8f * std::sin(phase) + 0.4f * lp.process(noise.next())) * envelope(t, 0.0005f, 0.007f);
  }
  normalize(out, 0.6f);
  fadeEnds(out, 0.001f);
  return out;
}

std::vector<float> spark() {
  // A bright arpeggio with a sparkle of filtered noise: the prize is in.
  std::vector<float> out(static_cast<size_t>(samplesFor(1.1f)));
  const int notes[4] = {72, 76, 79, 84};
  for (int n = 0; n < 4; ++n) {
    const float start = 0.06f * static_cast<float>(n);
    const float hz = noteHz(notes[n]);
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate - start;
      if (t < 0.0f) continue;
      const float w = kTwoPi * hz * t;
      // 2.76 and 5.4 are not whole multiples, which gives a metallic ring in place of a plain
      // harmonic tone.
      const float bell = std::sin(w) + 0.4f * std::sin(2.76f * w) + 0.2f * std::sin(5.4f * w);
      out[i] += bell * envelope(t, 0.002f, 0.25f);
    }
  }
  Noise noise(41);
  HighPass hp(4000.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float flutter = 0.5f + 0.5f * std::sin(kTwoPi * 23.0f * t);
    out[i] += 0.5f * hp.process(noise.next()) * flutter * envelope(t, 0.01f, 0.3f);
  }
  normalize(out, 0.75f);
  fadeEnds(out, 0.005f);
  return out;
}

namespace {

// One chirp: a quick falling-then-rising whistle with a little vibrato.
std::vector<float> chirp(Noise& rnd) {
  // Drawing from the caller's generator makes the chirps differ; the order of these three draws is
  // part of the sound.
  const float length = rnd.uniform(0.06f, 0.16f);
  const float base = rnd.uniform(2600.0f, 4200.0f);
  const float sweep = rnd.uniform(-1600.0f, 1600.0f);
  std::vector<float> out(static_cast<size_t>(samplesFor(length)));
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float u = t / length;
    // The squared term is 1 at both ends and 0 in the middle. With base 3000 and sweep 1000 the
    // pitch dips from 4000 to 3000 Hz and returns; a negative sweep arches upward instead. The
    // vibrato adds up to 180 Hz either way.
    const float hz = base + sweep * (u - 0.5f) * (u - 0.5f) * 4.0f + 180.0f * std::sin(kTwoPi * 40.0f * t);
    phase += kTwoPi * hz / kSampleRate;
    // The half sine starts and ends the chirp near zero, so it needs no fadeEnds.
    out[i] = std::sin(phase) * std::sin(3.14159265f * u);
  }
  return out;
}

}  // namespace

std::vector<float> birdAmbience() {
  // Ten seconds that loop: soft surf-like wind plus phrases of chirps from a few birds.
  std::vector<float> out(static_cast<size_t>(samplesFor(10.0f)));
  Noise noise(53);
  LowPass wind(350.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float swell = 0.6f + 0.4f * std::sin(kTwoPi * t / 5.0f);  // two swells per loop: seamless
    out[i] = 0.25f * wind.process(noise.next()) * swell;
  }
  Noise rnd(59);
  float at = 0.3f;
  while (at < 9.6f) {
    // The cast drops the fraction: a draw of 2.7 gives four chirps.
    const int notes = 2 + static_cast<int>(rnd.uniform(0.0f, 4.0f));
    const float gain = rnd.uniform(0.15f, 0.35f);
    float t = at;
    for (int k = 0; k < notes; ++k) {
      // A phrase may start just before 9.6 s and run past 10 s; mixWrapped carries the rest to the
      // start of the loop.
      mixWrapped(out, chirp(rnd), samplesFor(t), gain);
      t += rnd.uniform(0.12f, 0.22f);
    }
    at = t + rnd.uniform(0.5f, 1.6f);
  }
  normalize(out, 0.6f);
  return out;
}

std::vector<float> boatWaves() {
  // Six seconds that loop: the hull slapping through the swell, with a low engine drone under it.
  std::vector<float> out(static_cast<size_t>(samplesFor(6.0f)));
  Noise noise(61);
  LowPass water(600.0f);
  LowPass rumble(90.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    // Cubing narrows the crests: the midpoint 0.5 falls to 0.125, so the water swells briefly and
    // stays low between slaps.
    const float slap = std::pow(0.5f + 0.5f * std::sin(kTwoPi * t / 1.5f), 3.0f);  // four waves per loop
    // 55 Hz and 110 Hz complete 330 and 660 whole cycles in six seconds, so the drone meets itself
    // at the loop point.
    const float drone = std::sin(kTwoPi * 55.0f * t) + 0.5f * std::sin(kTwoPi * 110.0f * t);
    out[i] = 0.5f * water.process(noise.next()) * (0.3f + 0.7f * slap) + 0.15f * drone +
             0.3f * rumble.process(noise.next());
  }
  normalize(out, 0.6f);
  return out;
}

}  // namespace sounds
