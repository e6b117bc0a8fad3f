/*
 * Keeps a target sliding by chaining tweens: each call of RecursiveInfiniteMove starts one delayed
 * move and flips the direction, and the tween's completion makes the next call. Start sets the
 * chain going, and no Update is needed.
 */
#include "Game/Obstacles/ModularMotion/PeriodicMover.h"

#include "Game/Obstacles/ModularMotion/Direction.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Obstacles::ModularMotion {

void PeriodicMover::Start() { RecursiveInfiniteMove(); }

void PeriodicMover::RecursiveInfiniteMove() {
  engine::Transform& target = *_target;
  // Measured from where the target stands now, so the direction also scales the move. With an
  // offset of (2, 0, 0) and direction 1, x goes from 0 to 2, then with -1 back to 0.
  const engine::vec3 end = target.LocalPosition() + _offset * static_cast<float>(_direction);
  // The target may outlive this mover; the chain ends with the mover.
  engine::tween::LocalMoveTo(target, end, _moveTime)
      .SetDelay(_period)
      .SetEase(engine::tween::Ease::Linear)
      .OnComplete([self = engine::Ref<PeriodicMover>(this)] {
        if (self) self->RecursiveInfiniteMove();
      });
  // Flipped only after the end point is computed, ready for the call made on completion.
  _direction = Opposite(_direction);
}

void PeriodicMover::Reflect(engine::data::TypeBuilder<PeriodicMover>& b) {
  b.Field("_target", &PeriodicMover::_target, {.help = "The object that slides."})
      .Field("_moveTime", &PeriodicMover::_moveTime, {.help = "Seconds one move lasts."})
      .Field("_period", &PeriodicMover::_period, {.help = "Seconds of pause before every move."})
      .Field("_offset", &PeriodicMover::_offset, {.help = "One move, in the target's parent's units."})
      .Field("_direction", &PeriodicMover::_direction,
             {.help = "Sign of the first move; it flips after every move."});
}

}  // namespace Game::Obstacles::ModularMotion
