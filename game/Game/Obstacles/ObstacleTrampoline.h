#pragma once
#include "Game/Obstacles/Obstacle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace Game::HumanComponents {
class Human;
}

namespace Game::Obstacles {

// An obstacle that launches the human instead of knocking it out: forward at a fixed speed while
// the sideways and upward speeds build up, each over its own time. The launch velocity belongs
// to the trampoline and carries over from one launch to the next.
class ObstacleTrampoline : public Obstacle {
 public:
  void LaunchHuman(HumanComponents::Human& human);

  static void Reflect(engine::data::TypeBuilder<ObstacleTrampoline>& b);

 private:
  engine::Routine SmoothLaunch(engine::Ref<HumanComponents::Human> human);

  int _direction = 0;
  float _maxForwardSpeed = 0;
  float _maxSideSpeed = 0;
  float _maxVerticalSpeed = 0;
  float _sideSpeedIncreaseTime = 0;
  float _verticalSpeedIncreaseTime = 0;
  engine::vec3 _currentVelocity{0};
  static constexpr float SoundInterval = 0.3f;
  float lastSoundTime_ = -SoundInterval;
};

}  // namespace Game::Obstacles
