#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::Obstacles::ModularMotion {

// Turns its pivot in steps for ever: a pause, one turn, a pause, the next turn, the same way
// each time or, with yoyo, there and back. Each turn's tween schedules the next one when it
// completes. A turn goes to a rotation, not through an angle, so it takes the shorter arc.
class PeriodicRotator : public engine::Component {
 public:
  void Start() override;
  void RecursiveInfiniteRotate();

  static void Reflect(engine::data::TypeBuilder<PeriodicRotator>& b);

 private:
  engine::Ref<engine::Transform> _pivot;
  engine::vec3 _axis{0};
  float _rotationTime = 0;
  float _rotationAngle = 0;
  float _period = 0;
  bool _yoyo = false;
  int _direction = 1;
};

}  // namespace Game::Obstacles::ModularMotion
