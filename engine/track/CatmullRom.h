#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace engine::track {

// A centripetal Catmull-Rom curve: it passes through every control point with a continuous
// tangent and, unlike the uniform kind, makes no loops or cusps where the points are unevenly
// spaced. Segment i runs from point i to point i + 1 (the last back to the first when closed)
// as t goes from 0 to 1. Consecutive points must differ.
class CatmullRom {
 public:
  CatmullRom() = default;
  CatmullRom(std::span<const vec3> points, bool closed);

  int SegmentCount() const { return static_cast<int>(segments_.size()); }
  vec3 Position(int segment, float t) const;
  vec3 Derivative(int segment, float t) const;

 private:
  // Hermite form: the end points and the end tangents of one segment.
  struct Segment {
    vec3 from, to, fromTangent, toTangent;
  };
  std::vector<Segment> segments_;
};

}  // namespace engine::track
