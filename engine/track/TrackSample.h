#pragma once
#include "engine/math/Math.h"

namespace engine::track {

// The track's frame at one point: forward is the unit tangent, up the track's up with its roll,
// right = normalize(cross(up, forward)); the three are orthonormal.
struct TrackSample {
  vec3 position{0};
  vec3 forward = math::Forward;
  vec3 up = math::Up;
  vec3 right = math::Right;

  // A point offset sideways (x) and up (y) in this frame.
  vec3 Place(vec2 offset) const { return position + right * offset.x + up * offset.y; }
  quat Rotation() const { return math::LookRotation(forward, up); }
};

// One sample of the arc-length table, with its distance from the start along the arc.
struct TrackFrame : TrackSample {
  double distance = 0;
};

}  // namespace engine::track
