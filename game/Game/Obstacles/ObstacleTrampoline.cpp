#include "Game/Obstacles/ObstacleTrampoline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Data_Holder/SoundHolder.h"
#include "Data_Holder/SoundNames.h"
#include "Game/HumanComponents/Human.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Obstacles {

namespace {

float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// The change a build-up allows after `elapsed` seconds: it grows with the time, and an increase
// time of 0 allows any change, so that speed is reached at once (also when no time has passed).
float AllowedChange(float elapsed, float increaseTime) {
  return increaseTime == 0 ? std::numeric_limits<float>::infinity() : elapsed / increaseTime;
}

}  // namespace

void ObstacleTrampoline::LaunchHuman(HumanComponents::Human& human) {
  StartRoutine(SmoothLaunch(&human));
  // A crowd lands on the pad a few humans a frame: one spring sound for the lot.
  using Imported_Assets::Data_Holder::SoundHolder;
  const float now = engine::Time::GameTime();
  if (now - lastSoundTime_ < SoundInterval) return;
  lastSoundTime_ = now;
  if (SoundHolder* sounds = SoundHolder::Default())
    sounds->PlayFromSoundPack(Imported_Assets::Data_Holder::SoundNames::LaunchEffect, false);
}

engine::Routine ObstacleTrampoline::SmoothLaunch(engine::Ref<HumanComponents::Human> human) {
  float t = 0;
  const float duration = std::max(_sideSpeedIncreaseTime, _verticalSpeedIncreaseTime);
  while (t < duration) {
    t += engine::Time::DeltaTime();
    engine::vec3& v = _currentVelocity;
    v.x = MoveTowards(v.x, _maxSideSpeed * static_cast<float>(_direction), AllowedChange(t, _sideSpeedIncreaseTime));
    v.y = MoveTowards(v.y, _maxVerticalSpeed, AllowedChange(t, _verticalSpeedIncreaseTime));
    v.z = _maxForwardSpeed;
    // The launch runs to its end; a human destroyed meanwhile, or sent back to the pool early
    // (kinematic again, as after a loss), simply gets no velocity.
    if (human && !human->PhysicsBody().IsKinematic())
      human->PhysicsBody().SetVelocity(human->GetTransform().Rotation() * v);
    co_await engine::NextFrame{};
  }
}

void ObstacleTrampoline::Reflect(engine::data::TypeBuilder<ObstacleTrampoline>& b) {
  b.Field("_direction", &ObstacleTrampoline::_direction,
          {.help = "Side of the launch: -1 to the left, 1 to the right, 0 straight on."})
      .Field("_maxForwardSpeed", &ObstacleTrampoline::_maxForwardSpeed,
             {.help = "Forward speed along the human's own z axis, in units per second, from the first frame."})
      .Field("_maxSideSpeed", &ObstacleTrampoline::_maxSideSpeed,
             {.help = "Sideways speed reached, in units per second, times the direction."})
      .Field("_maxVerticalSpeed", &ObstacleTrampoline::_maxVerticalSpeed,
             {.help = "Upward speed reached, in units per second."})
      .Field("_sideSpeedIncreaseTime", &ObstacleTrampoline::_sideSpeedIncreaseTime,
             {.help = "Seconds over which the sideways speed builds up; 0 reaches it at once."})
      .Field("_verticalSpeedIncreaseTime", &ObstacleTrampoline::_verticalSpeedIncreaseTime,
             {.help = "Seconds over which the upward speed builds up; 0 reaches it at once."});
}

}  // namespace Game::Obstacles
