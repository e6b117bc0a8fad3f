/*
 * Drives the game frame by frame without a renderer, so that a crowd of a chosen size can be run
 * for as long as needed. The constructor does the process-wide setup once, resets the shared
 * clocks, random seed, preferences and input, then loads the scene. StartRunning must come before
 * RunningFrame: it records the start position, the nearest portal or obstacle and the followers
 * that RunningFrame moves back. GrowTo and WarmPool change the crowd and the pool in between.
 */
#include "bench/scenario/GameScenario.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/HumanComponents/Human.h"
#include "Game/Obstacles/Obstacle.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "ObjectPooler.h"
#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/track/TrackFollower.h"
#include "engine/ui/UiRect.h"

namespace bench {
namespace {

// Looks the object up anew on each call and throws if either the object or its component is
// absent, so callers get a reference they need not check.
template <class T>
T& Get(engine::Scene& scene, const std::string& path) {
  engine::GameObject* object = scene.Find(path);
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::runtime_error("the scene has no " + path);
  return *component;
}

void SetUpOnce() {
  // The sink, the type registry and the asset roots belong to the process, so a second scenario
  // must not add them again.
  static bool done = false;
  if (done) return;
  done = true;
  // Only what went wrong, so the figures stay readable.
  engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level),
                                                      static_cast<int>(line.size()), line.data());
  });
  engine::RegisterEngineTypes(engine::data::Registry::Global());
  game::RegisterTypes(engine::data::Registry::Global());
  engine::data::Assets::SetRoot(CROWDSLIDE_SOURCE_ASSETS);
  engine::data::Assets::AddSearchRoot(CROWDSLIDE_GENERATED_ASSETS);
  engine::audio::AudioSystem::OpenDefault(true);
  engine::Screen::Set(540, 960);
}

}  // namespace

GameScenario::GameScenario() {
  SetUpOnce();
  engine::Time::Reset();
  // A fixed seed gives each scenario the same sequence of random numbers.
  engine::Random::Seed(12345);
  engine::Prefs::Open({});
  engine::Input::Reset();
  scene_ = std::make_unique<engine::Scene>();
  if (!engine::data::LoadScene(*scene_, "scene.json")) throw std::runtime_error("scene.json cannot be used");
  for (int i = 0; i < 3; ++i) scene_->Step(Step);
}

GameScenario::~GameScenario() {
  // Quit needs the scene still alive, so it comes before the reset; input is global and is cleared
  // for the next scenario.
  scene_->Quit();
  scene_.reset();
  engine::Input::Reset();
}

Game::Player::PlayerCrowdHandler& GameScenario::Crowd() const {
  return Get<Game::Player::PlayerCrowdHandler>(*scene_, "Player/Crowd");
}

engine::track::TrackFollower& GameScenario::CrowdFollower() const {
  return Get<engine::track::TrackFollower>(*scene_, "Player/Crowd");
}

void GameScenario::StartRunning() {
  const auto corners = Get<engine::ui::UiRect>(*scene_, "Canvas/StartPanel/StartButton").ScreenCorners();
  const engine::vec2 middle = (corners[0] + corners[2]) * 0.5f;
  // Press and release fall in separate frames, each stepped, so the button sees a whole tap.
  for (bool down : {true, false}) {
    engine::Input::BeginFrame();
    down ? engine::Input::Press(middle) : engine::Input::Release(middle);
    scene_->Step(Step);
  }
  // At 60 steps a second, 600 steps give the crowd ten seconds of game time to start.
  for (int i = 0; i < 600 && !CrowdFollower().Follow(); ++i) scene_->Step(Step);
  if (!CrowdFollower().Follow()) throw std::runtime_error("the crowd did not start running");
  startPercent_ = CrowdFollower().Percent();

  const engine::track::Track& track = *CrowdFollower().GetTrack();
  // Starts at 1, the track's end, so the minimum over portals and obstacles also holds in a level
  // without either.
  firstPart_ = 1;
  for (auto* portal : scene_->FindObjectsOfType<Game::CountPortal::CountModifierPortal>())
    firstPart_ = std::min(firstPart_, track.Project(portal->GetTransform().Position()));
  for (auto* obstacle : scene_->FindObjectsOfType<Game::Obstacles::Obstacle>())
    firstPart_ = std::min(firstPart_, track.Project(obstacle->GetTransform().Position()));
  // The crowd's followers and the camera's go back together.
  const engine::Transform& player = scene_->Find("Player")->GetTransform();
  playerFollowers_.clear();
  for (auto* follower : scene_->FindObjectsOfType<engine::track::TrackFollower>())
    if (follower->GetTransform().IsChildOf(player)) playerFollowers_.push_back(follower);
}

void GameScenario::GrowTo(int count) {
  // The crowd only grows: a count at or below the present one applies nothing, though the scene
  // still steps once.
  const int missing = count - Crowd().Count();
  if (missing > 0) Crowd().Apply(Game::CountPortal::OperationType::Add, missing);
  scene_->Step(Step);
}

void GameScenario::WarmPool(int count) {
  auto& pooler = ObjectPooler::Instance();
  // All copies are taken out before any goes back; otherwise a returned one could be handed out
  // again and the pool would end up with fewer than count.
  std::vector<Game::HumanComponents::Human*> copies;
  for (int i = 0; i < count; ++i)
    copies.push_back(pooler.SpawnObject("HumanFollower").GetComponent<Game::HumanComponents::Human>());
  for (auto* human : copies) human->ReturnToPool();
  scene_->Step(Step);
}

void GameScenario::RunningFrame() {
  engine::track::TrackFollower& crowd = CrowdFollower();
  // The crowd's radius plus 4 units of margin, as a fraction of the track. With radius 2 on a
  // track of 200, reach is 0.03, so a first portal at 0.25 sends the crowd back once it passes
  // 0.22.
  const double reach = (Crowd().CurrentCrowdRadius() + 4) / crowd.GetTrack()->Length();
  if (crowd.Percent() > firstPart_ - reach) {
    const double back = crowd.Percent() - startPercent_;
    // Each follower moves by the same fraction, which keeps the distances between crowd and
    // camera. From 0.23 with a start of 0.05, all go back by 0.18.
    for (auto* follower : playerFollowers_) follower->SetPercent(follower->Percent() - back);
  }
  // A frame of the game with no finger on the screen: the start tap's release is over.
  engine::Input::BeginFrame();
  scene_->Step(Step);
}

}  // namespace bench
