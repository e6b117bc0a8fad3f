/*
 * Keeps a fraction along the track and turns it into a placement through Track::Evaluate; Update
 * advances it by speed times frame time, while SetPercent and Restart set it outright.
 */
#include "engine/track/TrackFollower.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine::track {

void TrackFollower::Awake() {
  if (_track) SetPercent(_startPosition);
}

void TrackFollower::Update() {
  Track* track = _track.Get();
  if (!_follow || !track) return;
  percent_ = track->Travel(percent_, _followSpeed * Time::DeltaTime());
  ApplyPlacement();
  // Travel clamps an open track to 1, so arrival is met exactly. The flag is set before raising,
  // so a handler that calls Restart can clear it again.
  if (percent_ >= 1 && !track->Closed() && !endReported_) {
    endReported_ = true;
    OnEndReached.Raise();
  }
}

void TrackFollower::SetPercent(double fraction) {
  percent_ = fraction > 0 ? std::min(fraction, 1.0) : 0.0;  // also turns NaN into 0
  if (percent_ < 1) endReported_ = false;  // moved back, so it can arrive again
  ApplyPlacement();
}

void TrackFollower::Restart(double start) {
  _startPosition = start;
  SetPercent(start);
}

void TrackFollower::ApplyPlacement() {
  const Track* track = _track.Get();
  if (!track) return;
  const TrackSample sample = track->Evaluate(percent_);
  GetTransform().SetPositionAndRotation(sample.Place(_offset), sample.Rotation());
}

}  // namespace engine::track
