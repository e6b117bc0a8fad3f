/*
 * Carries a human through its ways out of the crowd and back to the pool. Knock-outs and launches
 * detach it, hand it to physics and book a timed return; the finish instead lifts it by tweens
 * while a routine flips its body, and the splash ends in a sinking tween that returns it. Both
 * ways pass through ResetForPooling, which restores the state the crowd expects.
 */
#include "Game/HumanComponents/Human.h"

#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Obstacles/ObstacleTrampoline.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Tools/MathExtension.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace Game::HumanComponents {

using engine::tween::Ease;
using engine::vec3;

namespace {
const vec3 Lift{0, 5, 0};
}

// The flips turn the animator's transform, while the tweens and the placement act on the human's
// own.
engine::Transform& Human::Body() const { return _animationController->GetTransform(); }

void Human::OnEnable() {
  // A copy handed out again starts as a new one does, in the controller's first state: a human
  // that left the crowd flipping or swimming does not come back doing so.
  if (_animationController) _animationController->SetController(_animationController->Controller());
}

void Human::PlayGreetAnimation() { _animationController->Play(Greet); }

void Human::PlayJumpAnimation() { _animationController->SetTrigger(Jump); }

void Human::OnTriggerEnter(engine::Component& otherVolume) {
  // With nobody listening, the cast is spared. When it does run, a component that is not a
  // collider reaches the listeners as null.
  if (!OnContactEnterCallback.HasHandlers()) return;
  OnContactEnterCallback.Raise({this, dynamic_cast<engine::physics::Collider*>(&otherVolume)});
}

void Human::HandleObstacle(Obstacles::Obstacle* obstacle) {
  // Casting a null obstacle gives null, so a contact without an obstacle also takes the ThrowOut
  // branch.
  if (auto* trampoline = dynamic_cast<Obstacles::ObstacleTrampoline*>(obstacle))
    SmoothLaunchOut(*trampoline);
  else
    ThrowOut();
}

void Human::LeaveCrowd() {
  GetTransform().SetParent(nullptr, true);
  // Placement stops before the body turns dynamic, otherwise both could write the same transform.
  // The disabled collider keeps a human in flight from touching further obstacles or portals.
  _placingAlongTube->Stop();
  _collider->SetEnabled(false);
  _physicsBody->SetKinematic(false);
  _physicsBody->SetUseGravity(true);
}

void Human::ThrowOut() {
  LeaveCrowd();
  // One draw per statement, so the two random directions come in a fixed order.
  const vec3 scatter = engine::Random::OnUnitSphere();
  // With a level forward direction the upward speed lies between 6 and 8: 7 plus the scatter's
  // height, which is between -1 and 1.
  _physicsBody->SetVelocity(vec3(0, 7, 0) + GetTransform().Forward() + scatter);
  _physicsBody->SetAngularVelocity(engine::Random::OnUnitSphere() * 5.0f);
  Player::Published(LevelManager::Default(), "LevelManager.Default").OnHumanThrowOut.Raise();
  DelayedReturnToPool(2);
}

void Human::SmoothLaunchOut(Obstacles::ObstacleTrampoline& trampoline) {
  LeaveCrowd();
  _physicsBody->SetVelocity(GetTransform().Forward() * 10.0f + vec3(0, 3, 0));
  trampoline.LaunchHuman(*this);
  DelayedReturnToPool(2);
}

void Human::ReturnToPool() {
  ResetForPooling();
  // The object's name is the key of its pool, so a human must not be renamed while it is in use.
  ObjectPooler::Instance().ReturnObject(GetGameObject(), GetGameObject().Name());
}

void Human::DelayedReturnToPool(float delay) {
  // The handle is kept so that ReturnToPoolIfOut can cancel the wait. The callback holds a Ref and
  // tests it, since the human may be gone when the delay ends.
  pendingReturn_ = ObjectPooler::Instance().DelayedReturnObject(GetGameObject(), GetGameObject().Name(), delay,
                                               [self = engine::Ref<Human>(this)] {
                                                 if (self) self->ResetForPooling();
                                               });
}

void Human::ReturnToPoolIfOut() {
  if (!pendingReturn_.IsRunning()) return;
  // Stopped first, so the late return cannot take this copy back from a crowd it has rejoined.
  pendingReturn_.Stop();
  ReturnToPool();
}

void Human::ResetForPooling() {
  _collider->SetEnabled(true);
  _physicsBody->SetKinematic(true);
  _physicsBody->SetUseGravity(false);
  _physicsBody->SetVelocity(vec3(0));
  _physicsBody->SetAngularVelocity(vec3(0));
  // The next owner subscribes afresh, and the previous one hears nothing more from this copy.
  OnContactEnterCallback.Clear();
}

void Human::StartInfiniteFlips() {
  _animationController->SetTrigger(Flip);
  _flipRoutine = StartRoutine(FlipRoutine());
}

engine::Routine Human::FlipRoutine() {
  const engine::quat step = glm::angleAxis(10 * engine::math::Deg2Rad, engine::math::Right);
  // The step is per frame, not per second: 10 degrees make a full turn in 36 frames, which is 0.6
  // seconds at 60 frames per second. The loop has no end of its own and runs until its handle is
  // stopped.
  while (true) {
    Body().SetLocalRotation(Body().LocalRotation() * step);
    co_await engine::NextFrame{};
  }
}

void Human::PrepareToSplash(engine::Transform& finish, std::function<void(Human&)> onClonePreparedToSplash) {
  StartInfiniteFlips();
  _placingAlongTube->Stop();
  GetTransform().SetParent(nullptr, true);
  engine::tween::MoveTo(GetTransform(), finish.Position() + Lift, 0.5f).SetEase(Ease::Linear);
  StartRoutine(OnPreparedCallback(std::move(onClonePreparedToSplash)));
}

engine::Routine Human::OnPreparedCallback(std::function<void(Human&)> onClonePreparedToSplash) {
  // The callback comes at 0.4 seconds, while the 0.5 second lift started beside it is still under
  // way. The body is then set level, but the flips are not stopped here and go on from that pose.
  co_await engine::WaitForSeconds{0.4f};
  if (onClonePreparedToSplash) onClonePreparedToSplash(*this);
  Body().SetLocalRotation(engine::quat(1, 0, 0, 0));
}

void Human::SplashToPool(engine::Transform& pool) { StartRoutine(SplashToPoolSequence(&pool)); }

// The loops below watch the turning done by FlipRoutine, so StartInfiniteFlips must have run
// first. The pool is held as a Ref because the routine outlives the call that started it.
engine::Routine Human::SplashToPoolSequence(engine::Ref<engine::Transform> pool) {
  engine::tween::RotateTo(GetTransform(), pool->Rotation(), 0.5f);
  engine::tween::Jump(GetTransform(), pool->Position() + Lift, 5, 1, 2)
      .SetEase(Ease::Linear)
      .OnComplete([self = engine::Ref<Human>(this)] {
        if (self) self->Sink();
      });
  co_await engine::WaitForSeconds{1};

  // The dive: a flip step's wide window of the body's pitch, nose down past the vertical.
  while (true) {
    const float pitch = Tools::MathExtension::XEulerAnglesInDegrees(Body());
    if (pitch > -130 && pitch < -120) {
      _animationController->SetTrigger(Swim);
      break;
    }
    co_await engine::NextFrame{};
  }
  // Then the flips stop as soon as the body comes round past level.
  while (true) {
    // Waiting before the test makes the reading come from a later frame than the one that set the
    // Swim trigger.
    co_await engine::NextFrame{};
    if (Tools::MathExtension::XEulerAnglesInDegrees(Body()) > 0) {
      _flipRoutine.Stop();
      co_await engine::NextFrame{};
      co_return;
    }
  }
}

void Human::Sink() {
  // 50 units in 2 seconds is a steady 25 units per second; the human goes back to the pool only
  // once it is down.
  engine::tween::MoveTo(GetTransform(), GetTransform().Position() - vec3(0, 50, 0), 2)
      .SetEase(Ease::Linear)
      .OnComplete([self = engine::Ref<Human>(this)] {
        if (self) self->ReturnToPool();
      });
}

void Human::Reflect(engine::data::TypeBuilder<Human>& b) {
  b.Field("_animationController", &Human::_animationController)
      .Field("_physicsBody", &Human::_physicsBody)
      .Field("_collider", &Human::_collider)
      .Field("_placingAlongTube", &Human::_placingAlongTube);
}

}  // namespace Game::HumanComponents
