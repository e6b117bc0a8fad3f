#include "Voice.h"

#include <cmath>
#include <stdexcept>

#include "Biquad.h"
#include "OnePole.h"
#include "Oscillator.h"

namespace soundgen {
namespace {

template <class T, class Blend>
T Glide(const std::vector<std::pair<double, T>>& keys, double t, Blend blend) {
  if (keys.empty()) throw std::invalid_argument("a voice needs pitch and vowel keys");
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const auto& [t0, v0] = keys[i - 1];
    const auto& [t1, v1] = keys[i];
    if (t < t1) return blend(v0, v1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.0);
  }
  return keys.back().second;
}

double PitchAt(const VoiceShape& shape, double t) {
  // In octaves, so a glide sounds even from top to bottom.
  return Glide(shape.pitch, t, [](double a, double b, double k) {
    return std::exp2(std::log2(a) + (std::log2(b) - std::log2(a)) * k);
  });
}

Vowel VowelAt(const VoiceShape& shape, double t) {
  return Glide(shape.vowels, t, [](const Vowel& a, const Vowel& b, double k) {
    return Vowel{a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
  });
}

// Formants are re-tuned this often; a mouth moves far slower than that.
constexpr std::size_t ControlSamples = 32;

}  // namespace

Mono Sing(const VoiceShape& shape, Rng& rng) {
  Mono out(Samples(shape.envelope.Length(shape.held)));
  Oscillator buzz(Wave::Saw, rng.Unit());
  OnePole wobble(6);  // slow random pitch drift: no two voices move alike
  Biquad formants[3];
  constexpr float formantGains[3] = {1.0f, 0.5f, 0.25f};
  constexpr double bandwidths[3] = {80, 90, 120};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double pitch = PitchAt(shape, t);
    if (i % ControlSamples == 0) {
      const Vowel v = VowelAt(shape, t);
      const double centres[3] = {v.f1, v.f2, v.f3};
      for (int f = 0; f < 3; ++f) {
        // A high voice has few harmonics near each formant: wider bands keep its vowel audible.
        const double hz = centres[f] * shape.formantScale;
        formants[f].BandPass(hz, hz / (bandwidths[f] + 0.5 * pitch));
      }
    }
    const double vibrato = shape.vibratoDepth * std::sin(2 * Pi * shape.vibratoHz * t);
    const double hz = pitch * (1 + vibrato + wobble.LowPass(rng.Noise()));
    const float source = buzz.Next(hz) + static_cast<float>(shape.breath) * rng.Noise();
    float voiced = 0;
    for (int f = 0; f < 3; ++f) voiced += formantGains[f] * formants[f].Process(source);
    out[i] = voiced * static_cast<float>(shape.envelope.At(t, shape.held));
  }
  return out;
}

}  // namespace soundgen
