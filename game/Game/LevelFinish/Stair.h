#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Gradient.h"

namespace Imported_Assets::Data_Holder {
class GameData;
}
namespace Game::Player {
class PlayerCrowdHandler;
}

namespace Game::LevelFinish {

// The stair of multiplier steps at the finish, labelled X 1 at the bottom up to X N at the top.
// At the splash it works out how far up the final crowd reaches, lights the steps up to there
// one after another and keeps the reached step pulsing.
class Stair : public engine::Component {
 public:
  // The multiplier reached at the last splash, kept across levels until the next splash; the
  // finish coin counter multiplies the reward by it.
  static inline int FinalMultiplierValue = 0;

  void Awake() override;
  void OnDestroy() override;

  void SetStepsMultiplierTexts();
  void StartHighlightStair();
  engine::Routine HighlightStair();
  // The authoring aid: step i goes to (0, heightStep × i, distanceOffset × i) in its parent;
  // the level file then stores that placement, and play never moves the steps.
  void LayOutSteps();

  static void Reflect(engine::data::TypeBuilder<Stair>& b);

 private:
  // The reached multiplier for the final crowd, within 1 to the number of steps.
  int ReachedMultiplier();

  std::vector<engine::Ref<engine::Transform>> _steps;
  float _heightStep = 0;
  float _distanceOffset = 0;
  engine::math::Gradient _colorGradient;
  const Imported_Assets::Data_Holder::GameData* _gameData = nullptr;
  engine::Ref<Player::PlayerCrowdHandler> _playerCrowd;
};

}  // namespace Game::LevelFinish
