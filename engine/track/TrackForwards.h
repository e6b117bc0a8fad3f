#pragma once
#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"
#include "engine/track/SampledTrack.h"

namespace engine::track {

// A fraction of a track as its arc-length table takes it: NaN is 0, a closed track wraps, an
// open one clamps to [0, 1].
inline double TrackFraction(double fraction, bool closed) {
  if (!(fraction == fraction)) return 0;  // NaN
  if (closed) return fraction - std::floor(fraction);
  return std::clamp(fraction, 0.0, 1.0);
}

// The track's world forward at a fraction, what Track::Forward gives, with everything the
// lookups share read once: a crowd asks for it at every human in every frame.
class TrackForwards {
 public:
  TrackForwards(const SampledTrack& sampled, bool closed, quat rotation)
      : sampled_(&sampled),
        length_(sampled.Length()),
        rotation_(rotation),
        turned_(rotation != quat(1, 0, 0, 0)),
        closed_(closed) {}

  vec3 At(double fraction) const {
    const vec3 local = sampled_->Forward(TrackFraction(fraction, closed_) * length_);
    // Unturned, the rotation would only add zeros.
    return turned_ ? rotation_ * local : local;
  }

 private:
  const SampledTrack* sampled_;
  double length_;
  quat rotation_;
  bool turned_;
  bool closed_;
};

}  // namespace engine::track
