#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Clips.h"
#include "Envelope.h"
#include "Mix.h"
#include "Rng.h"

namespace soundgen {
namespace {

constexpr double Length = 1.4;
constexpr int Bubbles = 22;

// A bubble rings higher as it shrinks and dies within a few tens of milliseconds.
Mono Bubble(double fromHz, double seconds) {
  Mono out(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    phase += fromHz * std::exp2(1.2 * t / seconds) / SampleRate;
    const double attack = std::min(t / 0.003, 1.0);
    out[i] = static_cast<float>(std::sin(2 * Pi * phase) * attack * Decay(t, seconds / 3) * Taper(t, seconds));
  }
  return out;
}

}  // namespace

// The crash of water (noise whose brightness falls away), the whump of a body going in, then
// bubbles coming up.
Sound Splash() {
  Rng rng(400);
  Mono out(Samples(Length));
  Biquad water;
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    if (i % 16 == 0) water.LowPass(400 + 7000 * Decay(t, 0.25), 0.8);
    phase += (50 + 70 * Decay(t, 0.04)) / SampleRate;
    const double attack = std::min(t / 0.004, 1.0);
    const double crash = water.Process(rng.Noise()) * attack * (Decay(t, 0.18) + 0.3 * Decay(t, 0.6));
    const double whump = 0.8 * std::sin(2 * Pi * phase) * Decay(t, 0.1);
    out[i] = static_cast<float>((crash + whump) * Taper(t, Length));
  }
  for (int b = 0; b < Bubbles; ++b) {
    const double start = rng.Range(0.08f, 1.1f);
    const double seconds = rng.Range(0.03f, 0.09f);
    const double hz = rng.Range(350, 1500);
    // Later bubbles are fewer and fainter as the water settles.
    const float gain = rng.Range(0.15f, 0.4f) * static_cast<float>(1.2 - start / Length);
    MixInto(out, Bubble(hz, seconds), Samples(start), gain);
  }
  return {out};
}

}  // namespace soundgen
