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

// The track's upright looks along it, with everything the lookups share read once: a crowd
// asks for one at every human in every frame. `looks` is the sampled track's UprightLooks for the
// track object's rotation.
class TrackForwards {
 public:
  TrackForwards(const SampledTrack& sampled, const std::vector<quat>& looks, bool closed)
      : sampled_(&sampled), looks_(&looks), length_(sampled.Length()), closed_(closed) {}

  // The rotation facing along the forward at a fraction with the world's up.
  quat UprightLook(double fraction) const {
    return sampled_->UprightLookAt(*looks_, TrackFraction(fraction, closed_) * length_);
  }
  // For many looks near one fraction, as a crowd asks for them: the fraction's place in the
  // table's steps, not yet clamped or wrapped (NaN: the start), and the steps per unit of the
  // fraction (none on a track of no length, where every fraction is the start).
  double StepsAt(double fraction) const { return fraction == fraction ? fraction * StepsPerFraction() : 0.0; }
  double StepsPerFraction() const { return length_ > 0 ? sampled_->Steps() : 0.0; }
  // The upright look at a place in steps, wrapped round a closed track and clamped to an open
  // one, unnormalised (see SampledTrack::UprightLookAtStep).
  quat UprightLookAtSteps(double at) const {
    if (closed_) {
      const double steps = sampled_->Steps();
      at -= std::floor(at / steps) * steps;
    }
    return sampled_->UprightLookAtStep(*looks_, at);
  }

 private:
  const SampledTrack* sampled_;
  const std::vector<quat>* looks_;
  double length_;
  bool closed_;
};

}  // namespace engine::track
