#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Game::Obstacles::ModularMotion {

// Spins its pivot without end by a fixed turn every frame, so the spin speed follows the frame
// rate.
class Rotator : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<Rotator>& b);

 private:
  engine::Ref<engine::Transform> _pivot;
  engine::vec3 _axis{0};
  float _speed = 0;
};

}  // namespace Game::Obstacles::ModularMotion
