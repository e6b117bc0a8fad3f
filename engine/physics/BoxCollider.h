#pragma once
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A box turned with its transform; its size is scaled axis by axis.
class BoxCollider : public Collider {
 public:
  static void Reflect(data::TypeBuilder<BoxCollider>& b);

  vec3 Size() const { return _size; }
  void SetSize(vec3 size) { _size = size; }
  Shape WorldShape() const override;

 private:
  vec3 _size{1};
};

}  // namespace engine::physics
