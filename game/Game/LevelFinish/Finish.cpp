/*
 * Runs the end of a level around one event, the pool's OnHumanTriggered. Awake first settles where
 * the finish and its pool stand, then hooks three reactions to that event: the splash scaled by
 * the final crowd, the second splash camera, and the win after a wait. The first splash camera is
 * raised separately, through DelayedActivateSplashCamera1. Selecting a level drops both cameras
 * back to priority 0.
 */
#include "Game/LevelFinish/Finish.h"

#include "Data_Holder/GameData.h"
#include "Game/LevelFinish/Pool.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "Tools/MathExtension.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/fx/Burst.h"
#include "engine/track/Track.h"

using Imported_Assets::Data_Holder::GameData;

namespace Game::LevelFinish {

namespace {

// A burst count truncated towards zero and kept within the effect's 16-bit counts, so that no
// crowd, however large, and no undefined ramp can overflow the conversion.
long long BurstCount(float count) {
  // Written as a negated comparison so that NaN, which fails every comparison, also ends up as 0
  // along with negative counts.
  if (!(count > 0)) return 0;
  // Tested while still a float, since converting an out-of-range float to an integer is undefined.
  // Inside the range the fraction is dropped: 12.9 gives 12.
  if (count >= static_cast<float>(engine::fx::Burst::MaxCount)) return engine::fx::Burst::MaxCount;
  return static_cast<long long>(count);
}

}  // namespace

engine::Transform& Finish::Pool() const { return _pool->GetTransform(); }

void Finish::Awake() {
  _gameData = GameData::Default();
  PlaceOnSpline();
  PlacePool();
  LevelFinish::Pool& pool = *_pool;
  pool.OnHumanTriggered.Add(this, &Finish::PlaySplashParticles);
  // The two lambdas drop the position their methods have no use for. They hold a Ref instead of a
  // bare pointer, so an entry reported after this finish is gone does nothing.
  pool.OnHumanTriggered.Add([self = engine::Ref<Finish>(this)](engine::vec3) {
    if (self) self->ActivateSplashCamera2();
  });
  pool.OnHumanTriggered.Add([self = engine::Ref<Finish>(this)](engine::vec3) {
    if (self) self->DelayedWinLevel();
  });
  Player::Published(LevelManager::Default(), "LevelManager.Default").OnLevelSelected.Add(this, &Finish::ResetCamera);
}

// The level manager can already be gone when the finish is destroyed, so it is tested for null
// here. While it lives, the handler has to come off, or its event would keep pointing at a
// destroyed finish.
void Finish::OnDestroy() {
  if (LevelManager* levels = LevelManager::Default()) levels->OnLevelSelected.Remove(this, &Finish::ResetCamera);
}

void Finish::PlaceOnSpline() {
  engine::track::TrackPositioner& positioner = *_positioner;
  // A track set beforehand wins, and its percent is left alone too.
  if (positioner.GetTrack()) return;
  positioner.SetTrack(GetGameObject().GetComponentInParent<engine::track::Track>());
  positioner.SetPercent(1.0);
}

void Finish::PlacePool() {
  engine::Transform& pool = Pool();
  const engine::vec3 forward = pool.Forward();
  // Dropping the y of the forward keeps the heading and takes out the pitch: (0, -0.6, 0.8)
  // becomes (0, 0, 0.8). The pool must not face straight up or down, which would leave no
  // direction to look in.
  pool.SetRotation(engine::math::LookRotation({forward.x, 0, forward.z}));
  pool.SetLocalPosition({0, pool.LocalPosition().y, pool.LocalPosition().z});
}

void Finish::ResetCamera() {
  _splashVCam1->SetPriority(0);
  _splashVCam2->SetPriority(0);
}

void Finish::DelayedActivateSplashCamera1() { StartRoutine(ActivateSplashCamera1Later()); }

engine::Routine Finish::ActivateSplashCamera1Later() {
  co_await engine::WaitForSeconds{1};
  _splashVCam1->SetPriority(20);
}

// The priority is above the first camera's 20, so this one stays ahead even if the first camera's
// one-second wait ends later.
void Finish::ActivateSplashCamera2() { _splashVCam2->SetPriority(30); }

void Finish::DelayedWinLevel() { StartRoutine(WinLevelLater()); }

engine::Routine Finish::WinLevelLater() {
  co_await engine::WaitForSeconds{2};
  Player::Published(LevelManager::Default(), "LevelManager.Default").WinLevel();
}

// With a crowd range of 10 to 110 and a target of 1 to 3, 60 humans give 2 and 160 give 4, so
// callers must cope with results outside their range.
float Finish::BySplashCrowd(float finalHumans, float a, float b) const {
  const GameData& data = Player::Published(_gameData, "GameData.Default");
  return Tools::MathExtension::Remap(finalHumans, static_cast<float>(data.minSplashCrowdCount),
                                     static_cast<float>(data.maxSplashCrowdCount), a, b);
}

void Finish::PlaySplashParticles(engine::vec3 humanPosition) {
  engine::fx::ParticleEffect& splash = *_bigSplash;
  engine::Transform& placement = splash.GetTransform();
  placement.SetPosition({humanPosition.x, placement.Position().y, humanPosition.z});

  const GameData& data = Player::Published(_gameData, "GameData.Default");
  const float n = static_cast<float>(Player::PlayerCrowdHandler::Instance().FinalHumansCount);
  placement.SetLocalScale(BySplashCrowd(n, data.minSplashScale, data.maxSplashScale));

  // This is a copy: the two bounds are changed in it and take effect through SetStartLifetime.
  engine::fx::MinMaxFloat lifetime = splash.StartLifetime();
  lifetime.constantMin = BySplashCrowd(n, data.minLifeTimeRange.x, data.minLifeTimeRange.y);
  lifetime.constantMax = BySplashCrowd(n, data.maxLifeTimeRange.x, data.maxLifeTimeRange.y);
  splash.SetStartLifetime(lifetime);

  // Replaces the burst at index 0, with both counts passed through BurstCount because the
  // unclamped mapping can go negative or very large.
  splash.SetBurst(0, engine::fx::Burst::At(0, BurstCount(BySplashCrowd(n, data.minCountRange.x, data.minCountRange.y)),
                                           BurstCount(BySplashCrowd(n, data.maxCountRange.x, data.maxCountRange.y))));
  // Started last, so that the burst at time 0 already uses the new place, scale, lifetimes and
  // counts.
  splash.Play();
}

void Finish::Reflect(engine::data::TypeBuilder<Finish>& b) {
  b.Field("_pool", &Finish::_pool, {.help = "The finish pool the leader dives into."})
      .Field("_bigSplash", &Finish::_bigSplash,
             {.help = "The splash, with at least one burst; its size, lifetimes and burst follow the final crowd."})
      .Field("_splashVCam1", &Finish::_splashVCam1, {.help = "Goes live (priority 20) 1 s after the finish is reached."})
      .Field("_splashVCam2", &Finish::_splashVCam2, {.help = "Goes live (priority 30) when a human enters the pool."})
      .Field("_positioner", &Finish::_positioner,
             {.help = "Places the finish along the track; without a track of its own it goes to the track's end."});
}

}  // namespace Game::LevelFinish
