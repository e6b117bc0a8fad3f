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
  void SetRadius(float radius) { _radius = radius; }
  Shape WorldShape() const override;
  // The same without the variant, for the physics world's crowd batches: inline, since a big
  // crowd gathers one per human every step. The transform is the component's own reference, and
  // the world matrix comes first, so that nothing is held across its refresh.
  SphereShape WorldSphere() const {
    const Transform& t = GetTransform();
    const mat4& world = t.LocalToWorld();
    const vec3 center = vec3(world * vec4(_center, 1));  // t.TransformPoint(_center)
    const vec3 s = glm::abs(t.LossyScale());
    return {center, _radius * std::max({s.x, s.y, s.z})};
  }

 private:
  float _radius = 0.5f;
};

}  // namespace engine::physics
