#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/track/TrackFollower.h"

namespace Game::Player {

class PlayerFollowerSideMotion;

// Shifts the camera follower sideways in step with the crowd, scaled from the crowd's limit to
// the camera's own and closing a fifth of the gap every frame, after the crowd has moved.
class CameraMovement : public engine::Component {
 public:
  void Awake() override;
  void LateUpdate() override;

  static void Reflect(engine::data::TypeBuilder<CameraMovement>& b);

 private:
  engine::Ref<PlayerFollowerSideMotion> _playerMovement;
  engine::Ref<engine::track::TrackFollower> _cameraFollower;
  float _maxSideOffset = 0;
  engine::vec2 _currentOffset{0};
};

}  // namespace Game::Player
