/*
 * Decides whether two world-space volumes touch. Most pairs compare a squared distance with a
 * squared radius, which needs no square root; two boxes go through separating axes instead.
 * Overlaps unpacks both variants, and Dispatch finds the Test overload for the pair in whichever
 * order it is written. The distance functions see a capsule as its bare segment and leave the
 * radius to the caller. Nothing here holds state.
 */
#include "engine/physics/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics {
namespace {

float Length2(vec3 v) { return glm::dot(v, v); }

vec3 ClosestPointOnSegment(vec3 a, vec3 b, vec3 p) {
  const vec3 ab = b - a;
  const float len2 = Length2(ab);
  // A segment of no length, such as a capsule with equal ends, is the point a; the early return
  // also avoids a division by zero.
  if (len2 <= 0) return a;
  return a + ab * math::Clamp01(glm::dot(p - a, ab) / len2);
}

// Squared distance from a point given in the box's own frame to the box.
float LocalDistanceSquared(vec3 local, vec3 half) {
  // Only what sticks out past a face counts, so a point inside gives 0. Local (3, 1, 0) against
  // half (1, 2, 1) leaves (2, 0, 0), squared 4.
  const vec3 outside = glm::max(glm::abs(local) - half, vec3(0));
  return Length2(outside);
}

// The transpose undoes the rotation only while the axes are unit length and at right angles; scale
// belongs in `half`.
vec3 ToLocal(const BoxShape& box, vec3 p) { return glm::transpose(box.axes) * (p - box.center); }

bool Test(const SphereShape& a, const SphereShape& b) {
  const float r = a.radius + b.radius;
  return Length2(a.center - b.center) <= r * r;
}
bool Test(const SphereShape& s, const BoxShape& b) {
  return Length2(ClosestPointOnBox(b, s.center) - s.center) <= s.radius * s.radius;
}
bool Test(const SphereShape& s, const CapsuleShape& c) {
  const float r = s.radius + c.radius;
  return Length2(ClosestPointOnSegment(c.a, c.b, s.center) - s.center) <= r * r;
}
bool Test(const BoxShape& a, const BoxShape& b) { return BoxesOverlap(a, b); }
bool Test(const BoxShape& b, const CapsuleShape& c) {
  return SegmentBoxDistanceSquared(c.a, c.b, b) <= c.radius * c.radius;
}
bool Test(const CapsuleShape& a, const CapsuleShape& b) {
  const float r = a.radius + b.radius;
  return SegmentSegmentDistanceSquared(a.a, a.b, b.a, b.b) <= r * r;
}

template <class A, class B>
bool Dispatch(const A& a, const B& b) {
  // Chosen at compile time, so each mixed pair needs one Test overload only. A new shape without a
  // Test for some pair fails to compile here.
  if constexpr (requires { Test(a, b); })
    return Test(a, b);
  else
    return Test(b, a);
}

}  // namespace

Aabb Bounds(const Shape& shape) {
  struct Visitor {
    Aabb operator()(const SphereShape& s) const {
      return {s.center - vec3(s.radius), s.center + vec3(s.radius)};
    }
    Aabb operator()(const BoxShape& b) const {
      vec3 extent(0);
      // Adds up how far each turned half axis reaches along the world axes. A box of half (1, 1,
      // 1) turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
      for (int i = 0; i < 3; ++i) extent += glm::abs(b.axes[i]) * b.half[i];
      return {b.center - extent, b.center + extent};
    }
    Aabb operator()(const CapsuleShape& c) const {
      return {glm::min(c.a, c.b) - vec3(c.radius), glm::max(c.a, c.b) + vec3(c.radius)};
    }
  };
  return std::visit(Visitor{}, shape);
}

bool Overlaps(const Shape& a, const Shape& b) {
  return std::visit([](const auto& x, const auto& y) { return Dispatch(x, y); }, a, b);
}

vec3 ClosestPointOnBox(const BoxShape& box, vec3 p) {
  // A point inside the box is its own closest point, so a sphere centred in a box is at distance 0
  // and overlaps.
  const vec3 local = glm::clamp(ToLocal(box, p), -box.half, box.half);
  return box.center + box.axes * local;
}

// Finds s on the first segment and t on the second, both within 0 to 1. The lines' best s is
// clamped and t follows from it; if t falls outside, it takes the nearer end and s is solved again
// for that end. For (0,0,0)-(2,0,0) and (3,1,0)-(3,4,0), s is 1.5, clamped to 1, and t is -1/3,
// clamped to 0, which leaves s at 1 and a result of 2.
float SegmentSegmentDistanceSquared(vec3 p0, vec3 p1, vec3 q0, vec3 q1) {
  constexpr float Tiny = 1e-12f;
  const vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const float a = Length2(d1), e = Length2(d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  if (a <= Tiny && e <= Tiny) return Length2(r);
  if (a <= Tiny) {
    t = math::Clamp01(f / e);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= Tiny) {
      s = math::Clamp01(-c / a);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;  // zero for parallel segments: any s will do
      s = denom > Tiny ? math::Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = math::Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = math::Clamp01((b - c) / a);
      }
    }
  }
  return Length2((p0 + d1 * s) - (q0 + d2 * t));
}

float SegmentBoxDistanceSquared(vec3 a, vec3 b, const BoxShape& box) {
  // Along the segment the squared distance is convex and quadratic between the points where
  // a coordinate crosses a face plane, so the exact minimum is one of the pieces' minima.
  const vec3 p0 = ToLocal(box, a);
  const vec3 d = ToLocal(box, b) - p0;
  // Two ends and at most two face crossings on each of three axes make eight.
  std::array<float, 8> cuts{};
  size_t count = 0;
  cuts[count++] = 0;
  cuts[count++] = 1;
  for (int i = 0; i < 3; ++i) {
    // Motion parallel to a pair of faces never crosses them, and dividing by it would fail.
    if (d[i] == 0) continue;
    for (float plane : {-box.half[i], box.half[i]}) {
      const float t = (plane - p0[i]) / d[i];
      if (t > 0 && t < 1) cuts[count++] = t;
    }
  }
  std::sort(cuts.begin(), cuts.begin() + static_cast<long>(count));
  float best = LocalDistanceSquared(p0, box.half);
  for (size_t k = 0; k + 1 < count; ++k) {
    const float t0 = cuts[k], t1 = cuts[k + 1];
    // No coordinate crosses a face within a piece, so the midpoint tells which ones are outside
    // for the whole of it.
    const vec3 mid = p0 + d * (0.5f * (t0 + t1));
    float qa = 0, qb = 0;  // the piece is qa t² + qb t + const
    for (int i = 0; i < 3; ++i) {
      if (std::abs(mid[i]) <= box.half[i]) continue;
      const float e = p0[i] - std::copysign(box.half[i], mid[i]);
      qa += d[i] * d[i];
      qb += 2 * d[i] * e;
    }
    // With qa at 0 the distance is constant over the piece and any t will do. Otherwise the
    // parabola's lowest point is held inside the piece, since beyond it other coordinates count.
    const float t = qa > 0 ? std::clamp(-qb / (2 * qa), t0, t1) : t0;
    best = std::min(best, LocalDistanceSquared(p0 + d * t, box.half));
  }
  return best;
}

// Works in a's frame: r holds b's axes and t the offset between centres. One axis on which that
// offset exceeds both boxes' reach proves a gap. Aligned boxes of half 1 with centres 2.5 apart
// along x stop at the first test, as 2.5 > 1 + 1.
bool BoxesOverlap(const BoxShape& a, const BoxShape& b) {
  // Separating axes: the three faces of each box and the nine edge cross products.
  constexpr float Parallel = 1e-6f;  // keeps near-zero cross products from separating
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(a.axes[i], b.axes[j]);
      absR[i][j] = std::abs(r[i][j]) + Parallel;
    }
  const vec3 tw = b.center - a.center;
  const float t[3] = {glm::dot(tw, a.axes[0]), glm::dot(tw, a.axes[1]), glm::dot(tw, a.axes[2])};
  const vec3& ha = a.half;
  const vec3& hb = b.half;
  for (int i = 0; i < 3; ++i) {
    const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    if (std::abs(t[i]) > ha[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(dist) > ra + hb[j]) return false;
  }
  // The axis is a's edge i crossed with b's edge j, so neither of those two half sizes adds to the
  // reach. It is not normalised: its length scales both sides of the comparison alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
      const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::abs(dist) > ra + rb) return false;
    }
  }
  return true;
}

}  // namespace engine::physics
