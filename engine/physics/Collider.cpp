/*
 * Passes a volume's enabling, disabling and edits on to its scene's PhysicsWorld; outside a world,
 * edits change only the fields.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

void Collider::SetLayerName(std::string name) {
  _layerName = std::move(name);
  // Resolved before recording, because the record copies the layer number.
  if (world_) world_->ResolveLayer(*this);
  Rerecord();
}

void Collider::Rerecord() {
  if (world_) world_->Record(*this);
}

void Collider::OnEnable() { GetGameObject().GetScene().Service<PhysicsWorld>().Join(*this); }

void Collider::OnDisable() {
  if (world_) world_->Leave(*this);
}

}  // namespace engine::physics
