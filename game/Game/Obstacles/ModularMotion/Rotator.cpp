#include "Game/Obstacles/ModularMotion/Rotator.h"

#include "engine/data/Registry.h"

namespace Game::Obstacles::ModularMotion {

void Rotator::Update() {
  engine::Transform& pivot = *_pivot;
  // Normalised so that thousands of small turns do not let the rotation drift out of unit length.
  pivot.SetLocalRotation(glm::normalize(pivot.LocalRotation() * engine::math::EulerToQuat(_axis * _speed)));
}

void Rotator::Reflect(engine::data::TypeBuilder<Rotator>& b) {
  b.Field("_pivot", &Rotator::_pivot, {.help = "The object that spins."})
      .Field("_axis", &Rotator::_axis, {.help = "Euler-angle weights of the spin, in the pivot's own axes."})
      .Field("_speed", &Rotator::_speed, {.help = "Degrees along the axis in every frame (not every second)."});
}

}  // namespace Game::Obstacles::ModularMotion
