#pragma once
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/math/Math.h"
#include "engine/track/TrackPositioner.h"

namespace Imported_Assets::Data_Holder {
class GameData;
}

namespace Game::LevelFinish {

class Pool;

// The end of every level, on the object of the finish volume. When its level is built it puts
// itself at the end of the track and lines its pool up with the track; at the finish it raises
// the two splash cameras, plays the splash sized by the crowd that got there and wins the level
// two seconds after the splash.
class Finish : public engine::Component {
 public:
  // The placement of the finish pool, where the leader's splash aims.
  engine::Transform& Pool() const;

  void Awake() override;
  void OnDestroy() override;

  // At the end of the track, unless the positioner was given a track of its own.
  void PlaceOnSpline();
  // Levels the pool and centres it sideways.
  void PlacePool();
  void ResetCamera();
  void DelayedActivateSplashCamera1();
  void ActivateSplashCamera2();
  void DelayedWinLevel();
  // Brings the splash to where the human went in, at its own height, sized by the final crowd.
  void PlaySplashParticles(engine::vec3 humanPosition);

  static void Reflect(engine::data::TypeBuilder<Finish>& b);

 private:
  engine::Routine ActivateSplashCamera1Later();
  engine::Routine WinLevelLater();
  // r(a, b): the final crowd mapped from the splash crowd range onto [a, b], unclamped.
  float BySplashCrowd(float finalHumans, float a, float b) const;

  engine::Ref<LevelFinish::Pool> _pool;
  engine::Ref<engine::fx::ParticleEffect> _bigSplash;
  engine::Ref<engine::camera::VirtualCamera> _splashVCam1;
  engine::Ref<engine::camera::VirtualCamera> _splashVCam2;
  engine::Ref<engine::track::TrackPositioner> _positioner;
  const Imported_Assets::Data_Holder::GameData* _gameData = nullptr;
};

}  // namespace Game::LevelFinish
