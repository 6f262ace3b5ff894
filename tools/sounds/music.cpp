/*
 * Renders two eight-bar loops by mixing short synthesized notes into a circular buffer. The track
 * functions hand render an Arrangement; it walks the bars, makes notes with the voice functions
 * and adds them through mixWrapped, so tails past the last bar sound at the start. A single seeded
 * Noise drives the shaker, rests, melody pitches and plucked strings, so an added or removed draw
 * changes the notes that follow.
 */
#include "tools/sounds/music.h"

#include <array>
#include <cmath>

#include "tools/sounds/synth.h"

namespace sounds {
namespace {

using Chord = std::array<int, 3>;

std::vector<float> pluck(Noise& rnd, float hz, float seconds, float damping) {
  // Karplus-Strong string: a noise burst in a delay line that averages itself down.
  const int period = std::max(2, static_cast<int>(std::lround(kSampleRate / hz)));
  std::vector<float> line(static_cast<size_t>(period));
  for (float& s : line) s = rnd.next();
  std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
  size_t at = 0;
  for (float& s : out) {
    const size_t next = (at + 1) % line.size();
    const float v = line[at];
    // Averaging neighbours wears down high frequencies first, so the burst mellows as it rings;
    // damping below 1 makes it die sooner.
    line[at] = damping * 0.5f * (v + line[next]);
    s = v;
    at = next;
  }
  fadeEnds(out, 0.003f);
  return out;
}

std::vector<float> mallet(float hz, float seconds) {
  std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float w = kTwoPi * hz * t;
    out[i] = (std::sin(w) + 0.25f * std::sin(4.0f * w) * std::exp(-t * 30.0f)) * envelope(t, 0.002f, 0.28f);
  }
  return out;
}

std::vector<float> pad(const Chord& chord, float seconds) {
  std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
  for (int note : chord) {
    const float hz = noteHz(note);
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kSampleRate;
      const float w = kTwoPi * hz * t;
      out[i] += std::sin(w) + 0.3f * std::sin(w * 1.003f) + 0.15f * std::sin(2.0f * w);
    }
  }
  // Swell in and out over the chord so chord changes do not click.
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(out.size());
    out[i] *= std::sin(3.14159265f * u);
  }
  return out;
}

std::vector<float> bass(float hz, float seconds) {
  std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    const float w = kTwoPi * hz * t;
    out[i] = (std::sin(w) + 0.35f * std::sin(2.0f * w)) * envelope(t, 0.01f, 0.35f);
  }
  // At 120 bpm the note stops after 0.45 s with the envelope still near 0.28, so it would click
  // without this fade.
  fadeEnds(out, 0.01f);
  return out;
}

std::vector<float> shaker(Noise& rnd, float seconds) {
  std::vector<float> out(static_cast<size_t>(samplesFor(seconds)));
  HighPass hp(5000.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kSampleRate;
    out[i] = hp.process(rnd.next()) * envelope(t, 0.004f, 0.025f);
  }
  return out;
}

// Chord notes are MIDI numbers with the root first, since render takes the bass from chord[0].
struct Arrangement {
  float bpm;
  std::array<Chord, 4> chords;  // two bars each
  bool mallets;                  // mallets instead of plucked strings for the melody
  uint32_t seed;
};

std::vector<float> render(const Arrangement& a) {
  const float beat = 60.0f / a.bpm;
  const int bars = 8;
  // Eight bars of four beats: at 120 bpm a beat is 0.5 s and the loop 16 s.
  std::vector<float> out(static_cast<size_t>(samplesFor(beat * 4.0f * bars)));
  Noise rnd(a.seed);
  for (int bar = 0; bar < bars; ++bar) {
    const Chord& chord = a.chords[static_cast<size_t>(bar / 2)];
    const float barStart = beat * 4.0f * static_cast<float>(bar);
    if (bar % 2 == 0) mixWrapped(out, pad(chord, beat * 8.0f), samplesFor(barStart), 0.05f);
    for (int b = 0; b < 4; ++b) {
      const float at = barStart + beat * static_cast<float>(b);
      // Two octaves down, 60 becomes 36; the third beat plays the fifth above it, 43.
      const int root = chord[0] - 24;
      mixWrapped(out, bass(noteHz(b == 2 ? root + 7 : root), beat * 0.9f), samplesFor(at), 0.28f);
      mixWrapped(out, shaker(rnd, 0.08f), samplesFor(at + beat * 0.5f), 0.08f);
    }
    // Melody: eighth notes picked from the chord and its octave, with rests so it breathes.
    for (int step = 0; step < 8; ++step) {
      // Draws lie in -1..1, so a little over a quarter of the steps rest.
      if (rnd.next() < -0.45f) continue;
      // Scaling by 5.99 instead of 6 keeps pick at 5 or below even for a draw of exactly 1, so
      // pick - 3 stays inside the chord. For chord 60, 64, 67 a pick of 4 gives 64 + 24 = 88.
      const int pick = static_cast<int>((rnd.next() * 0.5f + 0.5f) * 5.99f);
      const int note = pick < 3 ? chord[static_cast<size_t>(pick)] + 12 : chord[static_cast<size_t>(pick - 3)] + 24;
      const float at = barStart + beat * 0.5f * static_cast<float>(step);
      const float hz = noteHz(note);
      if (a.mallets) {
        mixWrapped(out, mallet(hz, 0.6f), samplesFor(at), 0.22f);
      } else {
        mixWrapped(out, pluck(rnd, hz, 0.9f, 0.996f), samplesFor(at), 0.22f);
      }
    }
  }
  normalize(out, 0.7f);
  return out;
}

}  // namespace

std::vector<float> gameplayTrackOne() {
  // C, A minor, F, G: a calm beach morning.
  return render({120.0f, {{{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}}, false, 101});
}

std::vector<float> gameplayTrackTwo() {
  // A minor, F, C, G on mallets, a little quicker: busy work on the island.
  return render({132.0f, {{{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}}, true, 202});
}

}  // namespace sounds
