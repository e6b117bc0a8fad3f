#pragma once
#include <variant>

#include "engine/math/Math.h"

namespace engine::physics {

// Contact volumes in world space, as the overlap tests see them.
struct SphereShape {
  vec3 center;
  float radius;
};
struct BoxShape {
  vec3 center;
  mat3 axes;  // columns: the box's unit x, y and z axes
  vec3 half;  // half the size along each of its axes
};
// Every point within `radius` of the segment a-b.
struct CapsuleShape {
  vec3 a, b;
  float radius;
};
using Shape = std::variant<SphereShape, BoxShape, CapsuleShape>;

struct Aabb {
  vec3 min, max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
};

Aabb Bounds(const Shape& shape);
// Touching counts as overlapping.
bool Overlaps(const Shape& a, const Shape& b);

// The pieces of the tests, kept visible for their own checks.
vec3 ClosestPointOnBox(const BoxShape& box, vec3 p);
float SegmentSegmentDistanceSquared(vec3 p0, vec3 p1, vec3 q0, vec3 q1);
float SegmentBoxDistanceSquared(vec3 a, vec3 b, const BoxShape& box);
bool BoxesOverlap(const BoxShape& a, const BoxShape& b);

}  // namespace engine::physics
