#pragma once
#include <functional>

#include "Game/HumanComponents/HumanCollisionMembers.h"
#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Obstacles {
class Obstacle;
class ObstacleTrampoline;
}  // namespace Game::Obstacles

namespace Game::HumanComponents {

// One little person of the crowd, handed out by the pooler under its own name. It reports every
// volume it enters to its owner and carries out the reactions its owner asks for: knocked out,
// launched by a trampoline, lifted and flipping above the finish, and the leader's splash.
// In the crowd its body is kinematic without gravity and its volume enabled; every way back to
// the pool restores that.
class Human : public engine::Component {
 public:
  static constexpr int Greet = engine::anim::Animator::StringToHash("Greet");
  static constexpr int Jump = engine::anim::Animator::StringToHash("Jump");
  static constexpr int Swim = engine::anim::Animator::StringToHash("Swim");
  static constexpr int Flip = engine::anim::Animator::StringToHash("Flip");

  engine::Event<HumanCollisionMembers> OnContactEnterCallback;

  engine::anim::Animator& AnimationController() const { return *_animationController; }
  engine::physics::Rigidbody& PhysicsBody() const { return *_physicsBody; }
  HumanPlacingAlongTube& PlacingAlongTube() const { return *_placingAlongTube; }

  void OnEnable() override;
  void PlayGreetAnimation();
  void PlayJumpAnimation();
  void OnTriggerEnter(engine::Component& otherVolume) override;

  // A trampoline launches the human; any other obstacle, or none, knocks it out.
  void HandleObstacle(Obstacles::Obstacle* obstacle);
  void ThrowOut();
  void SmoothLaunchOut(Obstacles::ObstacleTrampoline& trampoline);

  void PrepareToSplash(engine::Transform& finish, std::function<void(Human&)> onClonePreparedToSplash);
  void StartInfiniteFlips();
  void SplashToPool(engine::Transform& pool);
  engine::Routine SplashToPoolSequence(engine::Ref<engine::Transform> pool);

  void ReturnToPool();
  void DelayedReturnToPool(float delay);
  // A human knocked out or launched, still on its way back to the pool, goes back now; one in the
  // crowd or already pooled is left as it is.
  void ReturnToPoolIfOut();
  void ResetForPooling();

  static void Reflect(engine::data::TypeBuilder<Human>& b);

 private:
  engine::Transform& Body() const;
  // The first steps of both obstacle reactions: out of the crowd, under physics.
  void LeaveCrowd();
  engine::Routine FlipRoutine();
  engine::Routine OnPreparedCallback(std::function<void(Human&)> onClonePreparedToSplash);
  void Sink();

  engine::Ref<engine::anim::Animator> _animationController;
  engine::Ref<engine::physics::Rigidbody> _physicsBody;
  engine::Ref<engine::physics::Collider> _collider;
  engine::Ref<HumanPlacingAlongTube> _placingAlongTube;
  engine::RoutineHandle _flipRoutine;
  engine::RoutineHandle pendingReturn_;
};

}  // namespace Game::HumanComponents
