/*
 * Turns the crowd's sideways position into a target offset for the camera follower and eases the
 * follower towards it each frame.
 */
#include "Game/Player/CameraMovement.h"

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Tools/MathExtension.h"
#include "engine/data/Registry.h"

namespace Game::Player {

// Takes over the authored offset, since LateUpdate rewrites only x and the other part must keep
// its value.
void CameraMovement::Awake() { _currentOffset = _cameraFollower->Offset(); }

void CameraMovement::LateUpdate() {
  // With a crowd limit of 4, a camera limit of 1 and the crowd at 2, the target x is 0.5.
  const float m = _playerMovement->CurrentMaxSideOffset();
  _currentOffset.x =
      Tools::MathExtension::Remap(_playerMovement->CurrentSideOffset(), -m, m, -_maxSideOffset, _maxSideOffset);
  // A fixed share per frame, whatever the frame's length.
  _cameraFollower->SetOffset(engine::math::Lerp(_cameraFollower->Offset(), _currentOffset, 0.2f));
}

void CameraMovement::Reflect(engine::data::TypeBuilder<CameraMovement>& b) {
  b.Field("_playerMovement", &CameraMovement::_playerMovement)
      .Field("_cameraFollower", &CameraMovement::_cameraFollower)
      .Field("_maxSideOffset", &CameraMovement::_maxSideOffset,
             {.help = "The camera follower's sideways offset, in world units, when the crowd is at its limit."});
}

}  // namespace Game::Player
