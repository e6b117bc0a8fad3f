#include "engine/ui/Rect.h"

#include "engine/core/Transform.h"

namespace engine::ui {

namespace {
float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

Quad2 Corners(const Rect& r) { return {r.min, vec2(r.min.x, r.max.y), r.max, vec2(r.max.x, r.min.y)}; }

Quad3 WorldCorners(const Transform& transform, const Rect& rect) {
  const Quad2 local = Corners(rect);
  Quad3 out;
  for (size_t i = 0; i < 4; ++i) out[i] = transform.TransformPoint(vec3(local[i], 0));
  return out;
}

bool QuadContains(const Quad2& q, vec2 p) {
  if (Cross(q[2] - q[0], q[3] - q[1]) == 0) return false;
  // The corners go round in one direction (either one, a mirrored quad turns the other way):
  // inside means never on the far side of an edge.
  bool left = false, right = false;
  for (size_t i = 0; i < 4; ++i) {
    const float side = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
    left |= side > 0;
    right |= side < 0;
  }
  return !(left && right);
}

}  // namespace engine::ui
