/*
 * Takes the player through a level by answering its events. Selection drops the old leader and
 * resets the camera, placement on the spline spawns a new leader for the crowd handler, and a
 * start turns that leader round before the followers move. A loss stops the followers, and the
 * finish points the follow camera at the leader. A start can come before the leader exists, so
 * _origin and startWhenSpawned_ together decide whether it runs now or later.
 */
#include "Game/Player/Player.h"

#include "Data_Holder/GameData.h"
#include "Game/HumanComponents/Human.h"
#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/PlayerSplineFollowers.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/tween/TransformTweens.h"

namespace Game::Player {

using HumanComponents::Human;

void Player::Awake() {
  // Fetched before the handlers are added, because InitializeOrigin reads the starting height from
  // it.
  _gameData = &Published(Imported_Assets::Data_Holder::GameData::Default(), "GameData.Default");
  _splineFollowers->OnPlacedOnSpline.Add(this, &Player::InitializeOrigin);
  LevelManager& levels = Published(LevelManager::Default(), "LevelManager.Default");
  levels.OnLevelSelected.Add(this, &Player::OnLevelSelected);
  levels.OnLevelStarted.Add(this, &Player::StartMove);
  levels.OnLevelLose.Add(this, &Player::StopMove);
  levels.OnFinishReached.Add(this, &Player::OnFinishReached);
}

void Player::InitializeOrigin() {
  Human* origin = ObjectPooler::Instance().SpawnObject(PoolHumanFollower).GetComponent<Human>();
  if (!origin) throw engine::Error(std::string("The pool ") + PoolHumanFollower + " handed out an object without a Human.");
  _origin = origin;
  engine::Transform& t = origin->GetTransform();
  // Parented before it is placed, since the position and rotation set below are local to the crowd
  // follower.
  t.SetParent(&_splineFollowers->CrowdFollower().GetTransform(), true);
  origin->PlayGreetAnimation();
  const engine::vec3 start{0, _gameData->playerInitialHeight, 0};
  t.SetLocalPosition(start);
  t.SetLocalRotation(engine::quat(1, 0, 0, 0));
  // The model faces backwards, towards the camera, while it greets.
  origin->AnimationController().GetTransform().SetLocalEulerAngles({0, 180, 0});
  origin->PlacingAlongTube().SetSplineSideMotion(_splineFollowers->CrowdFollowerSideMotion());
  origin->PlacingAlongTube().SetInitialPosition(start);
  // The crowd handler receives the leader only once it is placed and tied to the side motion.
  _playerCrowdHandler->Construct(*origin);
  // Carries out a start that came too early. _origin is set by now, so StartMove does not put it
  // off again.
  if (startWhenSpawned_) {
    startWhenSpawned_ = false;
    StartMove();
  }
}

void Player::OnLevelSelected() {
  // The previous level's leader is not this level's: until the new one is spawned, two frames
  // from now, a start waits for it.
  _origin.Reset();
  // A start still waiting from the previous level must not set this one moving by itself.
  startWhenSpawned_ = false;
  ResetCamera();
}

void Player::StartMove() {
  if (!_origin) {
    startWhenSpawned_ = true;
    return;
  }
  _origin->PlayJumpAnimation();
  // Undoes the half turn of the greeting in 0.5 seconds, and only then do the followers move. The
  // callback holds its own reference to them and tests it, as they may be gone when the turn ends.
  engine::tween::LocalRotateTo(_origin->AnimationController().GetTransform(), engine::quat(1, 0, 0, 0), 0.5f)
      .OnComplete([followers = _splineFollowers] {
        if (followers) followers->StartMove();
      });
}

void Player::StopMove() { _splineFollowers->StopMove(); }

void Player::OnFinishReached() {
  // Asks the crowd handler for its current leader instead of using _origin, which still names the
  // human spawned at the beginning.
  HumanComponents::Human* origin = _playerCrowdHandler->CurrentOrigin();
  if (!origin) throw engine::Error("The crowd reached the finish without a leader.");
  engine::Transform& leader = origin->GetTransform();
  _followVCam->SetFollow(&leader);
  _followVCam->SetLookAt(&leader);
  _followVCam->SetPriority(10);
}

void Player::ResetCamera() {
  // Takes back the priority of 10 given at the finish, so the follow camera no longer holds the
  // view.
  _followVCam->SetPriority(0);
  StartRoutine(ResetCameraRoutine());
}

engine::Routine Player::ResetCameraRoutine() {
  engine::Ref<engine::camera::Camera> main = engine::camera::Camera::Main();
  if (!main) throw engine::Error("There is no main camera to reset to the general view.");
  engine::Ref<engine::camera::CameraBrain> brain = main->GetGameObject().GetComponent<engine::camera::CameraBrain>();
  // The brain is off while the main camera is placed by hand, with a frame's wait on either side,
  // so it does not drive the camera meanwhile and takes over from the new placement.
  brain->SetEnabled(false);
  co_await engine::NextFrame{};
  engine::Transform* follow = _generalVCam->Follow();
  engine::Transform* lookAt = _generalVCam->LookAt();
  if (!follow || !lookAt) throw engine::Error("The general camera needs a follow and a look-at target.");
  // The position comes from the follow target but the rotation from the look-at target, whose own
  // orientation is copied; no direction towards it is computed.
  main->GetTransform().SetPosition(follow->Position());
  main->GetTransform().SetRotation(lookAt->Rotation());
  co_await engine::NextFrame{};
  brain->SetEnabled(true);
}

void Player::Reflect(engine::data::TypeBuilder<Player>& b) {
  b.Field("_splineFollowers", &Player::_splineFollowers)
      .Field("_playerCrowdHandler", &Player::_playerCrowdHandler)
      .Field("_generalVCam", &Player::_generalVCam)
      .Field("_followVCam", &Player::_followVCam);
}

}  // namespace Game::Player
