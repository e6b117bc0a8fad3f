#pragma once
#include "Data_Holder/InitilizationSystem/DataHolder.h"
#include "engine/math/Math.h"

namespace engine::data {
template <class T>
class TypeBuilder;
}

namespace Imported_Assets::Data_Holder {

// Every number that tunes the crowd, its formation, its sizes and the finish splash.
// The game only reads these; the values come from the authored asset.
class GameData : public InitilizationSystem::DataHolder {
 public:
  static GameData* Default() { return _default; }
  void Init() override { _default = this; }
  // A holder that goes (a reloaded asset, a test's own) must not stay the default behind it.
  ~GameData() override {
    if (_default == this) _default = nullptr;
  }

  bool enableFpsCounter = false;
  float initialPositionOnSpline = 0.03f;
  float playerMoveSpeed = 5;
  float playerInitialHeight = 0.2f;
  int minSplashCrowdCount = 1;
  int maxSplashCrowdCount = 100;
  float humanMinSize = 1.3f;
  float humanMaxSize = 1.8f;
  int initialPlacesCountInHumansCircle = 3;
  int placesCountInHumansCircleIncreaseStep = 4;
  float humansCircleRadiusStep = 0.3f;
  float finishHumanSizeIncreaseStep = 0.125f;
  float minSplashScale = 2;
  float maxSplashScale = 8;
  engine::vec2 minLifeTimeRange{0.5f, 2};
  engine::vec2 maxLifeTimeRange{1, 5};
  engine::vec2 minCountRange{20, 50};
  engine::vec2 maxCountRange{70, 140};

  static void Reflect(engine::data::TypeBuilder<GameData>& b);

 private:
  static inline GameData* _default = nullptr;
};

}  // namespace Imported_Assets::Data_Holder
