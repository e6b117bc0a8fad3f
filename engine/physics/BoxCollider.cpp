/*
 * Derives the world box afresh on each call; the absolute value keeps half extents non-negative
 * under mirrored scales.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine::physics {

Shape BoxCollider::WorldShape() const {
  const Transform& t = GetTransform();
  return BoxShape{t.TransformPoint(_center), glm::mat3_cast(t.Rotation()),
                  0.5f * glm::abs(_size * t.LossyScale())};
}

}  // namespace engine::physics
