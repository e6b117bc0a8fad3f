#include <cmath>

#include "Clips.h"
#include "Envelope.h"
#include "OnePole.h"
#include "Rng.h"

namespace soundgen {

// A short woody tick: two high partials that die in a few milliseconds over a puff of noise.
Sound Click() {
  const double length = 0.07;
  Mono out(Samples(length));
  Rng rng(1);
  OnePole air(2500);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double tone = std::sin(2 * Pi * 2100 * t) * Decay(t, 0.012) +
                        0.5 * std::sin(2 * Pi * 3300 * t) * Decay(t, 0.006);
    const double tick = 0.6 * air.HighPass(rng.Noise()) * Decay(t, 0.0015);
    out[i] = static_cast<float>((tone + tick) * Taper(t, length));
  }
  return {out};
}

}  // namespace soundgen
