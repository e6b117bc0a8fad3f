#pragma once
#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// The largest axis of the lossy scale scales the radius.
class SphereCollider : public Collider {
 public:
  static void Reflect(data::TypeBuilder<SphereCollider>& b);

  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    Rerecord();
  }
  Shape WorldShape() const override { return WorldSphere(GetTransform(), _center, _radius); }
  // The sphere of a volume with this centre and radius on the transform: inline, since the
  // physics world's crowd batches gather one per human every step. The world matrix comes
  // first, so that nothing is held across its refresh.
  static SphereShape WorldSphere(const Transform& t, vec3 localCenter, float radius) {
    const mat4& world = t.LocalToWorld();
    const vec3 center = vec3(world * vec4(localCenter, 1));  // t.TransformPoint(localCenter)
    const vec3 s = glm::abs(t.LossyScale());
    return {center, radius * std::max({s.x, s.y, s.z})};
  }

 private:
  float _radius = 0.5f;
};

}  // namespace engine::physics
