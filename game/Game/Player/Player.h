#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Imported_Assets::Data_Holder {
class GameData;
}
namespace Game::HumanComponents {
class Human;
}

namespace Game::Player {

class PlayerCrowdHandler;
class PlayerSplineFollowers;

// Ties the player's pieces to the level flow: spawns the leader when the followers are placed on
// a new track, turns it forward and sets the crowd running at the start, stops it on defeat,
// points the follow camera at the leader at the finish, and cuts the camera back to the general
// view at every level selection.
class Player : public engine::Component {
 public:
  static constexpr const char* PoolHumanFollower = "HumanFollower";

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<Player>& b);

 private:
  void InitializeOrigin();
  void OnLevelSelected();
  void ResetCamera();
  engine::Routine ResetCameraRoutine();
  void StartMove();
  void StopMove();
  void OnFinishReached();

  engine::Ref<PlayerSplineFollowers> _splineFollowers;
  engine::Ref<PlayerCrowdHandler> _playerCrowdHandler;
  engine::Ref<engine::camera::VirtualCamera> _generalVCam;
  engine::Ref<engine::camera::VirtualCamera> _followVCam;
  engine::Ref<HumanComponents::Human> _origin;
  const Imported_Assets::Data_Holder::GameData* _gameData = nullptr;
  // The level was started before its leader was spawned.
  bool startWhenSpawned_ = false;
};

}  // namespace Game::Player
