/*
 * Turns a pivot step by step through a chain of tweens: each call of RecursiveInfiniteRotate aims
 * one delayed turn from the pivot's present rotation, and its completion calls the method again.
 * The direction is the state carried between turns, and it changes only with yoyo.
 */
#include "Game/Obstacles/ModularMotion/PeriodicRotator.h"

#include "Game/Obstacles/ModularMotion/Direction.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Obstacles::ModularMotion {

void PeriodicRotator::Start() { RecursiveInfiniteRotate(); }

void PeriodicRotator::RecursiveInfiniteRotate() {
  engine::Transform& pivot = *_pivot;
  const engine::vec3 turn = _axis * _rotationAngle * static_cast<float>(_direction);
  // Multiplying on the right applies the turn in the pivot's own axes, on top of the turns already
  // made. With axis (0, 1, 0), angle 90 and direction 1, the pivot goes through 0, 90, 180 and 270
  // degrees; with yoyo it goes 0, 90 and back to 0.
  const engine::quat end = pivot.LocalRotation() * engine::math::EulerToQuat(turn);
  // The pivot may outlive this rotator; the chain ends with the rotator.
  engine::tween::LocalRotateTo(pivot, end, _rotationTime)
      .SetDelay(_period)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([self = engine::Ref<PeriodicRotator>(this)] {
        if (self) self->RecursiveInfiniteRotate();
      });
  if (_yoyo) _direction = Opposite(_direction);
}

void PeriodicRotator::Reflect(engine::data::TypeBuilder<PeriodicRotator>& b) {
  b.Field("_pivot", &PeriodicRotator::_pivot, {.help = "The object that turns."})
      .Field("_axis", &PeriodicRotator::_axis,
             {.help = "Euler-angle weights of one turn, in the pivot's own axes."})
      .Field("_rotationTime", &PeriodicRotator::_rotationTime, {.help = "Seconds one turn lasts."})
      .Field("_rotationAngle", &PeriodicRotator::_rotationAngle,
             {.help = "Degrees of one turn; above 180 the turn takes the shorter way round."})
      .Field("_period", &PeriodicRotator::_period, {.help = "Seconds of pause before every turn."})
      .Field("_yoyo", &PeriodicRotator::_yoyo, {.help = "Alternate the direction of the turns."})
      .Field("_direction", &PeriodicRotator::_direction, {.help = "Sign of the first turn."});
}

}  // namespace Game::Obstacles::ModularMotion
