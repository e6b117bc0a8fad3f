#pragma once
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"

namespace engine::physics {

// A capsule along its local x, y or z axis (direction 0, 1, 2); `height` counts both caps.
// The scale along that axis scales the height, the larger of the other two the radius.
class CapsuleCollider : public Collider {
 public:
  static void Reflect(data::TypeBuilder<CapsuleCollider>& b);

  float Radius() const { return _radius; }
  void SetRadius(float radius) { _radius = radius; }
  float Height() const { return _height; }
  void SetHeight(float height) { _height = height; }
  int Direction() const { return _direction; }
  void SetDirection(int axis) { _direction = axis; }
  Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine::physics
