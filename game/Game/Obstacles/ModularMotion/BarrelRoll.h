#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Curve.h"

namespace Game::Obstacles::ModularMotion {

// Swings a barrel from wall to wall of the tube, rising up the wall as it leaves the middle.
// Every barrel runs on the game clock with no phase of its own, so all of a level swing in step.
class BarrelRoll : public engine::Component {
 public:
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<BarrelRoll>& b);

 private:
  engine::Ref<engine::Transform> _barrel;
  float _maxSideOffset = 0;
  // Height over the sideways distance from the middle.
  engine::math::Curve _heightCurve;
};

}  // namespace Game::Obstacles::ModularMotion
