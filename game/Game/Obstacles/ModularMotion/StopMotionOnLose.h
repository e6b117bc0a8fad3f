#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Game::Obstacles::ModularMotion {

// When a level is lost the moving obstacles stop where they are, so the world comes to rest
// under the fail screen instead of a barrel rolling on into the camera, and the humans knocked
// out or launched go back to the pool instead of tumbling about under it. The next level is a
// new copy with its motions running again.
class StopMotionOnLose : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 private:
  void StopAll();
  // A frame later, since the human whose loss emptied the crowd is thrown out after the loss.
  engine::Routine PoolHumansOut();
};

}  // namespace Game::Obstacles::ModularMotion
