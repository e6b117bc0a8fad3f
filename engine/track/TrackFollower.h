#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/Track.h"

namespace engine::track {

// Moves its object along a track at `followSpeed` world units per second while its follow
// switch is on, and places it at the track point offset sideways (x) and up (y) in the track's
// frame, facing along the track with the track's up.
class TrackFollower : public Component {
 public:
  static void Reflect(data::TypeBuilder<TrackFollower>& b);

  // Raised once when the follower arrives at the end of an open track; moving it back with
  // SetPercent or Restart lets it arrive again.
  Event<> OnEndReached;

  void Awake() override;
  void Update() override;

  Track* GetTrack() const { return _track.Get(); }
  void SetTrack(Track* track) { _track = track; }
  float FollowSpeed() const { return _followSpeed; }
  void SetFollowSpeed(float speed) { _followSpeed = speed; }
  bool Follow() const { return _follow; }
  void SetFollow(bool follow) { _follow = follow; }
  double StartPosition() const { return _startPosition; }

  double Percent() const { return percent_; }
  // Places the object at a fraction at once.
  void SetPercent(double fraction);
  // Makes `start` the start position and places the object there.
  void Restart(double start);

  vec2 Offset() const { return _offset; }
  // Takes effect at the next placement.
  void SetOffset(vec2 offset) { _offset = offset; }

 private:
  void ApplyPlacement();

  Ref<Track> _track;
  float _followSpeed = 0;
  bool _follow = false;
  double _startPosition = 0;
  vec2 _offset{0};
  double percent_ = 0;
  bool endReported_ = false;
};

}  // namespace engine::track
