/*
 * Synthesises single drum hits as mono buffers scaled by velocity. Each hit multiplies sines or
 * filtered noise by exponential decays, and a taper brings the cut end to zero. Filters are local,
 * so a hit starts from silence, while the caller's generator runs on and gives successive hits
 * different noise.
 */
#include "Drums.h"

#include <cmath>

#include "Biquad.h"
#include "Envelope.h"

namespace soundgen {

Mono Kick(float velocity) {
  const double length = 0.4;
  Mono out(Samples(length));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // Phase is summed in cycles because the pitch moves, from 178 Hz at the start towards 48 Hz;
    // multiplying the current pitch by t would bend it wrongly.
    phase += (48 + 130 * Decay(t, 0.03)) / SampleRate;
    const double body = std::sin(2 * Pi * phase) * Decay(t, 0.13);
    const double click = 0.3 * std::sin(2 * Pi * 1600 * t) * Decay(t, 0.003);
    out[i] = static_cast<float>(velocity * (body + click) * Taper(t, length));
  }
  return out;
}

Mono Snare(Rng& rng, float velocity) {
  const double length = 0.3;
  Mono out(Samples(length));
  Biquad rattle;
  rattle.BandPass(2800, 0.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double noise = 1.6 * rattle.Process(rng.Noise()) * Decay(t, 0.07);
    const double body = 0.5 * std::sin(2 * Pi * 185 * t) * Decay(t, 0.04) +
                        0.25 * std::sin(2 * Pi * 330 * t) * Decay(t, 0.025);
    out[i] = static_cast<float>(velocity * (noise + body) * Taper(t, length));
  }
  return out;
}

Mono Hat(Rng& rng, float velocity, double decay) {
  // Six time constants leave about 0.25% of the level before the taper, so a decay of 0.025 gives
  // 0.15 s.
  const double length = decay * 6;
  Mono out(Samples(length));
  Biquad sizzle;
  sizzle.HighPass(7500, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    out[i] = static_cast<float>(velocity * sizzle.Process(rng.Noise()) * Decay(t, decay) *
                                Taper(t, length));
  }
  return out;
}

Mono Clap(Rng& rng, float velocity, double centreHz) {
  const double length = 0.25;
  Mono out(Samples(length));
  Biquad body;
  body.BandPass(centreHz, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    // Decay is 0 for negative times, so each burst waits for its moment and the long tail starts
    // at 24 ms. At 10 ms the first two bursts give about 0.04 + 0.51 and the third nothing yet.
    double level = Decay(t - 0.024, 0.06);
    if (t < 0.024)
      for (double burst : {0.0, 0.008, 0.016}) level += Decay(t - burst, 0.003);
    out[i] = static_cast<float>(velocity * 2.5 * body.Process(rng.Noise()) * level * Taper(t, length));
  }
  return out;
}

}  // namespace soundgen
