#include "Game/Player/PlayerSplineFollowers.h"

#include "Data_Holder/GameData.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Registry.h"
#include "engine/track/Track.h"

namespace Game::Player {

using engine::track::Track;
using engine::track::TrackFollower;

namespace {

bool BeingDestroyed(const engine::Transform& t) {
  for (const engine::Transform* at = &t; at; at = at->Parent())
    if (at->GetGameObject().IsPendingDestroy()) return true;
  return false;
}

// The track of the level just built. The level it replaced is still in the scene until the end
// of the frame, marked for destruction, and comes earlier in the scene's order.
Track& CurrentTrack(const engine::Scene& scene) {
  const auto tracks = scene.FindObjectsOfType<Track>();
  for (auto it = tracks.rbegin(); it != tracks.rend(); ++it)
    if (!BeingDestroyed((*it)->GetTransform())) return **it;
  throw engine::Error("There is no track in the scene for the player to follow.");
}

}  // namespace

PlayerFollowerSideMotion& PlayerSplineFollowers::CrowdFollowerSideMotion() const {
  auto* sideMotion = _crowdFollower->GetGameObject().GetComponent<PlayerFollowerSideMotion>();
  if (!sideMotion) throw engine::Error("The crowd follower's object has no PlayerFollowerSideMotion.");
  return *sideMotion;
}

void PlayerSplineFollowers::Start() {
  _gameData = &Published(Imported_Assets::Data_Holder::GameData::Default(), "GameData.Default");
  _playerFollowers = {_crowdFollower, _cameraFollower};
  PrepareToStart();
  Published(LevelManager::Default(), "LevelManager.Default")
      .OnLevelSelected.Add(this, &PlayerSplineFollowers::PrepareToStart);
}

void PlayerSplineFollowers::PrepareToStart() {
  Track& track = CurrentTrack(GetGameObject().GetScene());
  for (auto& follower : _playerFollowers) {
    follower->SetTrack(&track);
    follower->SetFollowSpeed(_gameData->playerMoveSpeed);
    follower->Restart(_gameData->initialPositionOnSpline);
  }
  oneFrameMovePending_ = true;
}

void PlayerSplineFollowers::LateUpdate() {
  // Started after this frame's updates, so each follower's switch is on for exactly one of its
  // updates, wherever in the frame the level was selected.
  if (!oneFrameMovePending_) return;
  oneFrameMovePending_ = false;
  StartRoutine(OneFrameMove());
}

engine::Routine PlayerSplineFollowers::OneFrameMove() {
  for (auto& follower : _playerFollowers) {
    follower->SetFollow(true);
    co_await engine::NextFrame{};
    follower->SetFollow(false);
  }
  if (OnPlacedOnSpline.HasHandlers()) OnPlacedOnSpline.Raise();
}

void PlayerSplineFollowers::StartMove() {
  for (auto& follower : _playerFollowers) follower->SetFollow(true);
}

void PlayerSplineFollowers::StopMove() {
  for (auto& follower : _playerFollowers) follower->SetFollow(false);
}

void PlayerSplineFollowers::Reflect(engine::data::TypeBuilder<PlayerSplineFollowers>& b) {
  b.Field("_crowdFollower", &PlayerSplineFollowers::_crowdFollower)
      .Field("_cameraFollower", &PlayerSplineFollowers::_cameraFollower);
}

}  // namespace Game::Player
