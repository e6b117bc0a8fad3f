#pragma once
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// The largest axis of the lossy scale scales the radius.
class SphereCollider : public Collider {
 public:
  static void Reflect(data::TypeBuilder<SphereCollider>& b);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine::physics
