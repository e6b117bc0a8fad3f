#pragma once
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace engine::physics {

class PhysicsWorld;

// A physics body. A kinematic body only makes the volumes on its object and below it eligible
// for contacts; a dynamic one also moves by its velocities every physics step.
class Rigidbody : public Component {
 public:
  static void Reflect(data::TypeBuilder<Rigidbody>& b);

  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool gravity) { _useGravity = gravity; }
  vec3 Velocity() const { return _velocity; }  // world units per second
  void SetVelocity(vec3 v) { _velocity = v; }
  vec3 AngularVelocity() const { return _angularVelocity; }  // radians per second, world axes
  void SetAngularVelocity(vec3 w) { _angularVelocity = w; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool _isKinematic = false;
  bool _useGravity = true;
  vec3 _velocity{0};
  vec3 _angularVelocity{0};
  PhysicsWorld* world_ = nullptr;
  size_t slot_ = 0;
};

}  // namespace engine::physics
