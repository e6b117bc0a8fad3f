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
  TrackForwards() = default;
  TrackForwards(const SampledTrack& sampled, const std::vector<SampledTrack::LookSpan>& looks, bool closed)
      : sampled_(&sampled),
        looks_(&looks),
        length_(sampled.Length()),
        firstLap_(sampled.Steps() * (1 - 1e-9)),
        closed_(closed) {}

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
  // one, unnormalised (see SampledTrack::UprightLookLanesAtStep), in lanes.
  QuatLanes UprightLookAtSteps(double at) const {
    // Within the first lap the wrap leaves the place as it is, so only a place outside it pays
    // for the division: below `firstLap_` the quotient stays under 1 however it rounds.
    if (closed_ && !(at >= 0 && at < firstLap_)) {
      const double steps = sampled_->Steps();
      at -= std::floor(at / steps) * steps;
    }
    return sampled_->UprightLookLanesAtStep(*looks_, at);
  }

 private:
  const SampledTrack* sampled_ = nullptr;
  const std::vector<SampledTrack::LookSpan>* looks_ = nullptr;
  double length_ = 0;
  double firstLap_ = 0;
  bool closed_ = false;
};

}  // namespace engine::track
