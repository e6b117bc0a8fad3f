#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::Obstacles::ModularMotion {

// Slides its target back and forth for ever: a pause, a move by the offset, a pause, the move
// back. Each move's tween schedules the next one when it completes.
class PeriodicMover : public engine::Component {
 public:
  void Start() override;
  void RecursiveInfiniteMove();

  static void Reflect(engine::data::TypeBuilder<PeriodicMover>& b);

 private:
  engine::Ref<engine::Transform> _target;
  float _moveTime = 0;
  float _period = 0;
  engine::vec3 _offset{0};
  int _direction = 1;
};

}  // namespace Game::Obstacles::ModularMotion
