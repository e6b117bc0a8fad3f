#pragma once
#include <array>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace engine::ui {

// An axis-aligned rectangle in some object's own space, y up.
struct Rect {
  vec2 min{0};
  vec2 max{0};

  vec2 Size() const { return max - min; }
  vec2 Center() const { return (min + max) * 0.5f; }
  // The point at a fraction of the width and height: (0, 0) bottom-left, (1, 1) top-right.
  vec2 PointAt(vec2 fraction) const { return min + (max - min) * fraction; }
  bool operator==(const Rect&) const = default;
};

// Bottom-left, top-left, top-right, bottom-right: the order of every quad handed to the renderer.
using Quad2 = std::array<vec2, 4>;
using Quad3 = std::array<vec3, 4>;

Quad2 Corners(const Rect& rect);
// The corners of a rectangle of `transform`'s own x-y plane, in world space.
Quad3 WorldCorners(const Transform& transform, const Rect& rect);
// True when `point` lies inside the quad or on its border; a quad without area holds nothing.
bool QuadContains(const Quad2& quad, vec2 point);

}  // namespace engine::ui
