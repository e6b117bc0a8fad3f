#include "engine/track/CatmullRom.h"

#include "engine/core/Errors.h"

namespace engine::track {
namespace {

// Knot spacing of the centripetal kind: the square root of the chord length.
float Knot(vec3 a, vec3 b) {
  const float k = std::sqrt(glm::length(b - a));
  return k > 1e-6f ? k : 1.0f;
}

}  // namespace

CatmullRom::CatmullRom(std::span<const vec3> points, bool closed) {
  const int n = static_cast<int>(points.size());
  if (n < 2) return;
  auto at = [&](int i) -> vec3 {
    if (closed) return points[static_cast<size_t>((i % n + n) % n)];
    // Past either end, a mirrored point keeps the end tangent along the end chord.
    if (i < 0) return 2.0f * points[0] - points[1];
    if (i >= n) return 2.0f * points[static_cast<size_t>(n - 1)] - points[static_cast<size_t>(n - 2)];
    return points[static_cast<size_t>(i)];
  };
  const int count = closed ? n : n - 1;
  segments_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const vec3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const float k01 = Knot(p0, p1), k12 = Knot(p1, p2), k23 = Knot(p2, p3);
    // Tangents of the non-uniform curve, rescaled to the segment's own 0..1 parameter.
    const vec3 m1 = p2 - p1 + k12 * ((p1 - p0) / k01 - (p2 - p0) / (k01 + k12));
    const vec3 m2 = p2 - p1 + k12 * ((p3 - p2) / k23 - (p3 - p1) / (k12 + k23));
    segments_.push_back({p1, p2, m1, m2});
  }
}

vec3 CatmullRom::Position(int segment, float t) const {
  const Segment& s = At(segments_, segment);
  const float t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * s.from + (t3 - 2 * t2 + t) * s.fromTangent + (-2 * t3 + 3 * t2) * s.to +
         (t3 - t2) * s.toTangent;
}

vec3 CatmullRom::Derivative(int segment, float t) const {
  const Segment& s = At(segments_, segment);
  const float t2 = t * t;
  return (6 * t2 - 6 * t) * s.from + (3 * t2 - 4 * t + 1) * s.fromTangent + (-6 * t2 + 6 * t) * s.to +
         (3 * t2 - 2 * t) * s.toTangent;
}

}  // namespace engine::track
