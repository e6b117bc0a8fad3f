#include <array>
#include <cmath>

#include "Biquad.h"
#include "Clips.h"
#include "Envelope.h"
#include "Rng.h"

namespace soundgen {
namespace {

// A punch is a falling boom for the weight, a bright smack for the contact and a dull thud of
// noise for the body; a knock gives a cartoon "bonk" its pitch.
struct HitShape {
  double boomFromHz, boomToHz, boomDecay;
  double smackHz, smackGain;
  double thudGain;
  double knockHz, knockGain;
  double length;
};

constexpr std::array<HitShape, 4> Shapes{{
    {180, 55, 0.07, 1500, 0.8, 0.6, 0, 0, 0.3},
    {140, 45, 0.10, 900, 0.5, 0.9, 0, 0, 0.35},
    {240, 70, 0.05, 2400, 1.0, 0.4, 0, 0, 0.25},
    {160, 50, 0.08, 1200, 0.6, 0.6, 520, 0.5, 0.3},
}};

}  // namespace

Sound Hit(int variant) {
  const HitShape& shape = Shapes.at(static_cast<std::size_t>(variant - 1));
  Mono out(Samples(shape.length));
  Rng rng(100 + static_cast<unsigned>(variant));
  Biquad smack, thud;
  smack.BandPass(shape.smackHz, 0.9);
  thud.LowPass(250, 0.7);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = SecondsAt(i);
    phase += (shape.boomToHz + (shape.boomFromHz - shape.boomToHz) * Decay(t, 0.025)) / SampleRate;
    const float noise = rng.Noise();
    const double value = std::sin(2 * Pi * phase) * Decay(t, shape.boomDecay) +
                         3 * shape.smackGain * smack.Process(noise) * Decay(t, 0.012) +
                         3 * shape.thudGain * thud.Process(noise) * Decay(t, 0.04) +
                         shape.knockGain * std::sin(2 * Pi * shape.knockHz * t) * Decay(t, 0.04);
    out[i] = static_cast<float>(value * Taper(t, shape.length));
  }
  return {out};
}

}  // namespace soundgen
