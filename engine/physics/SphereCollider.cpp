/*
 * Hands the collider's world-space sphere to the overlap tests as a Shape.
 */
#include "engine/physics/SphereCollider.h"

namespace engine::physics {

Shape SphereCollider::WorldShape() const { return WorldSphere(); }

}  // namespace engine::physics
