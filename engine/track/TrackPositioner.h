#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/Track.h"

namespace engine::track {

// Places its object at a fraction of a track: at the track point offset sideways (x) and up (y)
// in the track's frame, turned by the track's frame and then by `rotation` (Euler degrees).
// Without a track set, it uses the track of its nearest ancestor. Level data places everything
// along a track with this, so a reshaped track carries its objects along.
class TrackPositioner : public Component {
 public:
  static void Reflect(data::TypeBuilder<TrackPositioner>& b);

  void Awake() override;

  Track* GetTrack() const { return _track.Get(); }
  void SetTrack(Track* track) { _track = track; }
  vec2 Offset() const { return _offset; }
  void SetOffset(vec2 offset) { _offset = offset; }
  vec3 Rotation() const { return _rotation; }
  void SetRotation(vec3 eulerDegrees) { _rotation = eulerDegrees; }

  double Percent() const { return _position; }
  // Places the object at a fraction at once, with the offset and rotation set so far.
  void SetPercent(double fraction);

 private:
  void Place();

  Ref<Track> _track;
  double _position = 0;
  vec2 _offset{0};
  vec3 _rotation{0};
};

}  // namespace engine::track
