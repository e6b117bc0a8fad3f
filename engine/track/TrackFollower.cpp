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
  _percent = track->Travel(_percent, _followSpeed * Time::DeltaTime());
  ApplyPlacement();
  if (_percent >= 1 && !track->Closed() && !_endReported) {
    _endReported = true;
    OnEndReached.Raise();
  }
}

void TrackFollower::SetPercent(double fraction) {
  _percent = fraction > 0 ? std::min(fraction, 1.0) : 0.0;  // also turns NaN into 0
  if (_percent < 1) _endReported = false;  // moved back, so it can arrive again
  ApplyPlacement();
}

void TrackFollower::Restart(double start) {
  _startPosition = start;
  SetPercent(start);
}

void TrackFollower::ApplyPlacement() {
  const Track* track = _track.Get();
  if (!track) return;
  const TrackSample sample = track->Evaluate(_percent);
  GetTransform().SetPositionAndRotation(sample.Place(_offset), sample.Rotation());
}

}  // namespace engine::track
