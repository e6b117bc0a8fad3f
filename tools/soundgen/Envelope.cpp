#include "Envelope.h"

#include <cmath>

namespace soundgen {
namespace {

double Held(const Adsr& e, double t) {
  if (t < e.attack) return t / e.attack;
  if (t < e.attack + e.decay) return 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
  return e.sustain;
}

}  // namespace

double Adsr::At(double t, double held) const {
  if (t < 0 || t >= Length(held)) return 0;
  if (t < held) return Held(*this, t);
  // Squared ramp: reaches zero with no corner a listener would hear as a click.
  const double left = 1 - (t - held) / release;
  return Held(*this, held) * left * left;
}

double Decay(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }

double Taper(double t, double length) {
  const double fallFrom = 0.7 * length;
  if (t < fallFrom) return 1;
  if (t >= length) return 0;
  const double left = (length - t) / (length - fallFrom);
  return left * left;
}

}  // namespace soundgen
