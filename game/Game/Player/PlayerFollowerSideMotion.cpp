/*
 * Smooths steering in two stages each frame: input changes a target offset at once, and the
 * follower then covers part of the distance to it. Keeping the target separate lets a drag stop at
 * the limit while the crowd is still catching up.
 */
#include "Game/Player/PlayerFollowerSideMotion.h"

#include <algorithm>

#include "Services/InputManager.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"

namespace Game::Player {

using engine::math::Lerp;

// Starting from the follower's own offset keeps the first update from pulling it elsewhere.
void PlayerFollowerSideMotion::Awake() {
  _currentOffset = _splineFollower->Offset();
  _currentMaxSideOffset = _initialMaxSideOffset;
}

void PlayerFollowerSideMotion::Update() {
  const float dt = engine::Time::DeltaTime();
  _currentOffset.x += Services::InputManager::Instance().InputDelta().x * _offsetMultiplier;
  // min of max rather than std::clamp, which is undefined for a negative limit.
  _currentOffset.x = std::min(std::max(_currentOffset.x, -_initialMaxSideOffset), _initialMaxSideOffset);
  // Each frame removes a fraction of what is left: at speed 5 and a frame of 0.02 s, an offset of
  // 2 loses a tenth and becomes 1.8.
  if (!engine::Input::PointerHeld()) _currentOffset.x = Lerp(_currentOffset.x, 0.0f, dt * _slideBackInterpolationSpeed);
  // Runs last, so the follower eases towards this frame's limited target.
  _splineFollower->SetOffset(Lerp(_splineFollower->Offset(), _currentOffset, dt * _interpolationSpeed));
}

void PlayerFollowerSideMotion::Reflect(engine::data::TypeBuilder<PlayerFollowerSideMotion>& b) {
  b.Field("_splineFollower", &PlayerFollowerSideMotion::_splineFollower,
          {.help = "The crowd's track follower, whose sideways offset the drag moves."})
      .Field("_initialMaxSideOffset", &PlayerFollowerSideMotion::_initialMaxSideOffset,
             {.help = "The sideways limit, in world units: the half-width of the tube the crowd rides."})
      .Field("_offsetMultiplier", &PlayerFollowerSideMotion::_offsetMultiplier,
             {.help = "World units of sideways offset per screen width of horizontal drag."})
      .Field("_interpolationSpeed", &PlayerFollowerSideMotion::_interpolationSpeed,
             {.help = "How fast, per second, the crowd closes in on the dragged offset."})
      .Field("_slideBackInterpolationSpeed", &PlayerFollowerSideMotion::_slideBackInterpolationSpeed,
             {.help = "How fast, per second, the offset slides back to the middle once the finger is up."});
}

}  // namespace Game::Player
