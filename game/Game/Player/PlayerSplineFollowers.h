#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/track/TrackFollower.h"

namespace Imported_Assets::Data_Holder {
class GameData;
}

namespace Game::Player {

class PlayerFollowerSideMotion;

// The crowd's and the camera's track followers. At every level selection both are set on the
// new level's track at the start fraction, each follows for one frame so its object takes its
// place, and then OnPlacedOnSpline is raised; they start and stop together.
class PlayerSplineFollowers : public engine::Component {
 public:
  engine::Event<> OnPlacedOnSpline;

  engine::track::TrackFollower& CrowdFollower() const { return *_crowdFollower; }
  PlayerFollowerSideMotion& CrowdFollowerSideMotion() const;

  void StartMove();
  void StopMove();

  void Start() override;
  void LateUpdate() override;

  static void Reflect(engine::data::TypeBuilder<PlayerSplineFollowers>& b);

 private:
  void PrepareToStart();
  engine::Routine OneFrameMove();

  engine::Ref<engine::track::TrackFollower> _crowdFollower;
  engine::Ref<engine::track::TrackFollower> _cameraFollower;
  const Imported_Assets::Data_Holder::GameData* _gameData = nullptr;
  std::vector<engine::Ref<engine::track::TrackFollower>> _playerFollowers;
  bool oneFrameMovePending_ = false;
};

}  // namespace Game::Player
