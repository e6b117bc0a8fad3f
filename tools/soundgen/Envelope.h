#pragma once

namespace soundgen {

// Attack, decay, sustain, release in seconds (sustain is a level). A note is held for
// `held` seconds and then rings out for `release`.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;

  double At(double t, double held) const;
  double Length(double held) const { return held + release; }
};

// Falls by e every `tau` seconds: the ring of a struck or plucked thing.
double Decay(double t, double tau);

// 1 for most of `length`, then a smooth fall to 0 at its end, so a ringing sound that is cut
// off there ends without a click.
double Taper(double t, double length);

}  // namespace soundgen
