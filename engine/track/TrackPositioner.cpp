#include "engine/track/TrackPositioner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::track {

void TrackPositioner::Awake() {
  // Its own object is left out: placing the track's object along that track would move the track.
  if (!_track)
    if (const Transform* parent = GetTransform().Parent()) _track = parent->GetGameObject().GetComponentInParent<Track>();
  if (!_track) {
    Log::Warning("TrackPositioner on " + GetTransform().Path() + " has no track to stand on");
    return;
  }
  Place();
}

void TrackPositioner::SetPercent(double fraction) {
  _position = fraction;
  Place();
}

void TrackPositioner::Place() {
  const Track* track = _track.Get();
  if (!track) return;
  const TrackSample sample = track->Evaluate(_position);
  GetTransform().SetPositionAndRotation(sample.Place(_offset), sample.Rotation() * math::EulerToQuat(_rotation));
}

}  // namespace engine::track
