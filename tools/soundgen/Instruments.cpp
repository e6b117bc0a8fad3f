/*
 * Renders single notes as mono buffers, one function per timbre, with oscillator and filter state
 * that lives only for that note. Bass, Pad and Lead follow an Adsr and size the buffer to include
 * its release. Pluck and Bell ring down by themselves, so `held` only sets how much of the ring is
 * kept, above a minimum length.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"
#include "Envelope.h"
#include "OnePole.h"
#include "Oscillator.h"

namespace soundgen {

Mono Bass(double hz, double held, float velocity) {
  const Adsr envelope{0.004, 0.18, 0.55, 0.07};
  Mono out(Samples(envelope.Length(held)));
  Oscillator saw(Wave::Saw), sub(Wave::Sine);
  Biquad filter;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // The cut-off is redesigned every 16 samples to save work, and i = 0 is included so the filter
    // is set before its first sample. At velocity 0.8 it falls from 1300 Hz towards 180 Hz. The
    // sine bypasses the filter, so the low end stays full as it closes.
    if (i % 16 == 0) filter.LowPass(180 + 1400 * velocity * Decay(t, 0.07), 1.4);
    const float tone = filter.Process(0.6f * saw.Next(hz)) + 0.7f * sub.Next(hz);
    out[i] = static_cast<float>(velocity * tone * envelope.At(t, held));
  }
  return out;
}

Mono Pluck(double hz, double held, float velocity) {
  // A held time of 0.2 still gives 0.6 s, so short notes are not choked.
  const double length = std::max(held, 0.5) + 0.1;
  Mono out(Samples(length));
  Oscillator body(Wave::Triangle), overtone(Wave::Sine);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double tone = body.Next(hz) + 0.5 * overtone.Next(4 * hz) * Decay(t, 0.02);
    // A 2 ms ramp from zero softens the onset.
    const double attack = std::min(t / 0.002, 1.0);
    out[i] = static_cast<float>(velocity * tone * attack * Decay(t, 0.22) * Taper(t, length));
  }
  return out;
}

Mono Pad(double hz, double held, float velocity) {
  const Adsr envelope{0.25, 0.4, 0.75, 0.6};
  Mono out(Samples(envelope.Length(held)));
  // Three saws a few cents apart beat slowly against each other: the chorus of a pad.
  Oscillator saws[3] = {Oscillator(Wave::Saw, 0.0), Oscillator(Wave::Saw, 0.33), Oscillator(Wave::Saw, 0.71)};
  // At 440 Hz the outer saws sit about 1.9 Hz either side of the middle one, which sets the speed
  // of the beating.
  constexpr double detune[3] = {0.9957, 1.0, 1.0043};
  OnePole first(1500), second(1500);
  for (std::size_t i = 0; i < out.size(); ++i) {
    float tone = 0;
    for (int s = 0; s < 3; ++s) tone += saws[s].Next(hz * detune[s]) / 3;
    // Two one-pole stages in series cut the highs twice as steeply as one.
    const float dark = second.LowPass(first.LowPass(tone));
    out[i] = static_cast<float>(velocity * dark * envelope.At(SecondsAt(i), held));
  }
  return out;
}

Mono Lead(double hz, double held, float velocity) {
  const Adsr envelope{0.008, 0.15, 0.65, 0.1};
  Mono out(Samples(envelope.Length(held)));
  Oscillator square(Wave::Square), saw(Wave::Saw, 0.25);
  Biquad filter;
  filter.LowPass(3200, 0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // Vibrato is absent for 0.15 s, then grows over 0.2 s to 0.5% of the pitch; at 0.25 s it is at
    // half depth.
    const double vibrato = 1 + 0.005 * std::min(std::max(t - 0.15, 0.0) / 0.2, 1.0) * std::sin(2 * Pi * 5.5 * t);
    const double f = hz * vibrato;
    const float tone = filter.Process(0.55f * square.Next(f) + 0.45f * saw.Next(f * 1.003));
    out[i] = static_cast<float>(velocity * tone * envelope.At(t, held));
  }
  return out;
}

Mono Bell(double hz, double held, float velocity) {
  const double length = std::max(held, 0.8) + 0.2;
  Mono out(Samples(length));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // The inharmonic clang of the strike fades first and leaves a clean tone ringing.
    const double index = 2.5 * Decay(t, 0.08);
    // The phase can come straight from t because the pitch is fixed. As `index` decays the inner
    // sine stops bending it and a plain sine remains.
    const double tone = std::sin(2 * Pi * hz * t + index * std::sin(2 * Pi * 3.5 * hz * t));
    const double attack = std::min(t / 0.001, 1.0);
    out[i] = static_cast<float>(velocity * tone * attack * Decay(t, 0.35) * Taper(t, length));
  }
  return out;
}

}  // namespace soundgen
