#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"

namespace engine::physics {

Shape SphereCollider::WorldShape() const {
  const Transform& t = GetTransform();
  const vec3 s = glm::abs(t.LossyScale());
  return SphereShape{t.TransformPoint(_center), _radius * std::max({s.x, s.y, s.z})};
}

}  // namespace engine::physics
