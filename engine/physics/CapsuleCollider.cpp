/*
 * Turns the authored radius, height and axis into a world-space segment with a radius.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"

namespace engine::physics {

Shape CapsuleCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const vec3 s = glm::abs(t.LossyScale());
  const int axis = std::clamp(_direction, 0, 2);  // a bad authored value stays a capsule
  vec3 local(0);
  local[axis] = 1;
  const float radius = _radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The segment leaves out both caps: height 2 and radius 0.5 at unit scale give 0.5; a height
  // under two radii gives 0, a sphere.
  const float halfSegment = std::max(0.5f * _height * s[axis] - radius, 0.0f);
  const vec3 c = t.TransformPoint(_center);
  const vec3 along = t.Rotation() * local * halfSegment;
  return CapsuleShape{c - along, c + along, radius};
}

}  // namespace engine::physics
