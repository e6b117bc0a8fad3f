#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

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

// The track's world forward at a fraction, what Track::Forward gives, and the upright look
// along it, with everything the lookups share read once: a crowd asks for them at every human
// in every frame. `looks` is the sampled track's UprightLooks for `rotation`.
class TrackForwards {
 public:
  TrackForwards(const SampledTrack& sampled, const std::vector<quat>& looks, bool closed, quat rotation)
      : sampled_(&sampled),
        looks_(&looks),
        length_(sampled.Length()),
        rotation_(rotation),
        turned_(rotation != quat(1, 0, 0, 0)),
        closed_(closed) {}

  vec3 At(double fraction) const {
    const vec3 local = sampled_->Forward(TrackFraction(fraction, closed_) * length_);
    // Unturned, the rotation would only add zeros.
    return turned_ ? rotation_ * local : local;
  }
  // The rotation facing along the forward at a fraction with the world's up.
  quat UprightLook(double fraction) const {
    return sampled_->UprightLookAt(*looks_, TrackFraction(fraction, closed_) * length_);
  }

 private:
  const SampledTrack* sampled_;
  const std::vector<quat>* looks_;
  double length_;
  quat rotation_;
  bool turned_;
  bool closed_;
};

}  // namespace engine::track
