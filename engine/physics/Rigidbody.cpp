/*
 * Ties a body to its scene's PhysicsWorld while it is enabled, and keeps the world's moving flag
 * for the body's slot the opposite of kinematic.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void Rigidbody::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  if (world_) world_->moving_[slot_] = !kinematic;
}

void Rigidbody::OnEnable() { GetGameObject().GetScene().Service<PhysicsWorld>().Join(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->Leave(*this);
}

}  // namespace engine::physics
