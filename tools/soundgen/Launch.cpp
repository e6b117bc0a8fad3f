#include <cmath>

#include "Clips.h"
#include "Envelope.h"

namespace soundgen {

// A spring letting go: a "boing" whose pitch leaps up and wobbles as the spring rings out, over
// a short twang of its overtone.
Sound Launch() {
  constexpr double Length = 0.6;
  Mono out(Samples(Length));
  double phase = 0, twang = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    const double hz = 180 + 420 * (1 - Decay(t, 0.06)) + 60 * std::sin(2 * Pi * 11 * t) * Decay(t, 0.25);
    phase += hz / SampleRate;
    twang += 2.01 * hz / SampleRate;
    const double attack = std::min(t / 0.004, 1.0);
    const double body = std::sin(2 * Pi * phase) + 0.3 * std::sin(2 * Pi * twang) * Decay(t, 0.08);
    out[i] = static_cast<float>(body * attack * Decay(t, 0.18) * Taper(t, Length));
  }
  return {out};
}

}  // namespace soundgen
