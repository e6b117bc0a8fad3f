#pragma once
#include "engine/core/Component.h"

namespace Game::Obstacles::ModularMotion {

// When a level is lost the moving obstacles stop where they are, so the world comes to rest
// under the fail screen instead of a barrel rolling on into the camera. The next level is a new
// copy with its motions running again.
class StopMotionOnLose : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void StopAll();
};

}  // namespace Game::Obstacles::ModularMotion
