#pragma once
// A scene with the player set-up of the game on a straight 100-unit track along z: a level
// manager with one level (parts of it may come from the real assets folder), the interface's four panels, a main camera, the pooler with the human
// pool, the drag input, the crowd object with its follower, side motion, crowd handler and count
// labels kept above the crowd, the camera follower, and the player. Every type the set-up names is registered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ShippedAssets.h"
#include "Data_Holder/GameData.h"
#include "Game/HumanComponents/Human.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "ObjectPooler.h"
#include "Pool.h"
#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"
#include "tests/support/AuthoredSceneFixture.h"

namespace crowd_test {

// The human: a kinematic body without gravity and an enabled volume on its root, a body child
// with the animator, and a tube placement without sway or curvature unless a test asks.
inline std::string HumanJson(const std::string& placement = "") {
  return R"({"name": "HumanFollower", "components": [
      {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
      {"type": "SphereCollider", "radius": 0.15},
      {"type": "HumanPlacingAlongTube", "_heightOffset": 0.2, "_maxSideCompression": 1)" +
         (placement.empty() ? "" : ", " + placement) + R"(},
      {"type": "Human", "_animationController": "Body", "_physicsBody": ".", "_collider": ".",
       "_placingAlongTube": "."}],
    "children": [{"name": "Body", "components": [{"type": "Animator"}]}]})";
}

class CrowdScene : public testing_support::AuthoredSceneFixture {
 protected:
  // `levelChildren`: objects the level holds besides its track, as a JSON list's contents.
  explicit CrowdScene(const std::string& humanPlacement = "", const std::string& levelChildren = "") {
    auto& registry = engine::data::Registry::Global();
    engine::RegisterEngineTypes(registry);
    game::RegisterTypes(registry);
    testing_support::UseShippedAssets();
    engine::Input::Reset();
    engine::Screen::Set(540, 960);
    gameData.Init();

    human = Template(HumanJson(humanPlacement));
    humanPool.prefab = human;
    AddLevelManager(levelChildren);
    Load();
    pooler().pools = {&humanPool};
  }
  ~CrowdScene() override {
    scene.reset();
    engine::data::Assets::Clear();
    engine::Input::Reset();
    engine::Time::SetTimeScale(1);
  }

  void AddLevelManager(const std::string& levelChildren) {
    engine::GameObject& object = scene->CreateDormantObject("LevelManager", nullptr);
    LevelManager& manager = object.AddComponent<LevelManager>();
    manager.Levels.push_back(Level{Template(R"({"name": "Level_0", "components": [
        {"type": "Track", "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]}], "children": [)" +
                                            levelChildren + "]}"),
                                   nullptr});
    scene->WakeUp(object);
  }

  void Load() {
    ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, R"({"objects": [
      {"name": "UI", "components": [{"type": "UIManager", "_startPanel": "UI/Start",
          "_processPanel": "UI/Process", "_winPanel": "UI/Win", "_failPanel": "UI/Fail"}],
       "children": [
         {"name": "Start", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
         {"name": "Process", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
         {"name": "Win", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
         {"name": "Fail", "components": [{"type": "UiGroup"}, {"type": "Panel"}]}]},
      {"name": "MainCamera", "position": [0, 6, -8], "rotation": [25, 0, 0],
       "components": [{"type": "Camera"}, {"type": "CameraBrain"}]},
      {"name": "GeneralCamera", "position": [0, 5, -9], "rotation": [20, 0, 0],
       "components": [{"type": "VirtualCamera", "priority": 1, "follow": "GeneralCamera",
                       "lookAt": "GeneralCamera"}]},
      {"name": "ObjectPooler", "components": [{"type": "ObjectPooler"}]},
      {"name": "InputManager", "components": [{"type": "InputManager"}]},
      {"name": "Crowd", "components": [
          {"type": "TrackFollower"},
          {"type": "PlayerFollowerSideMotion", "_splineFollower": "Crowd", "_initialMaxSideOffset": 2,
           "_offsetMultiplier": 10, "_interpolationSpeed": 6, "_slideBackInterpolationSpeed": 3},
          {"type": "PlayerCrowdHandler", "_countCanvas": "Crowd/Count", "_countText": "Crowd/Count/Number",
           "_changedValueText": "Crowd/Count/Change"}],
       "children": [{"name": "Count", "active": false,
           "components": [{"type": "CrowdCountPlacement", "_crowd": "Crowd", "_humanHeight": 0.8}], "children": [
           {"name": "Number", "components": [{"type": "WorldTextLabel"}]},
           {"name": "Change", "active": false, "components": [{"type": "WorldTextLabel"}]}]}]},
      {"name": "CameraFollower", "components": [{"type": "TrackFollower"},
          {"type": "CameraMovement", "_playerMovement": "Crowd", "_cameraFollower": "CameraFollower",
           "_maxSideOffset": 1}],
       "children": [{"name": "FollowCamera", "components": [{"type": "VirtualCamera"}]}]},
      {"name": "Player", "components": [
          {"type": "PlayerSplineFollowers", "_crowdFollower": "Crowd", "_cameraFollower": "CameraFollower"},
          {"type": "Player", "_splineFollowers": "Player", "_playerCrowdHandler": "Crowd",
           "_generalVCam": "GeneralCamera", "_followVCam": "CameraFollower/FollowCamera"}]}
    ]})",
                                                "crowd.json"));
  }

  ObjectPooler& pooler() { return Get<ObjectPooler>("ObjectPooler"); }
  Game::Player::PlayerCrowdHandler& crowd() { return Get<Game::Player::PlayerCrowdHandler>("Crowd"); }
  engine::track::TrackFollower& crowdFollower() { return Get<engine::track::TrackFollower>("Crowd"); }
  LevelManager& levels() { return *LevelManager::Default(); }
  // The leader spawned two frames after the followers are placed.
  Game::HumanComponents::Human& Leader() {
    Game::HumanComponents::Human* leader = crowd().CurrentOrigin();
    if (!leader) throw std::runtime_error("no leader");
    return *leader;
  }
  // Starts the level and lets the leader turn and the crowd set off.
  void StartRun() {
    levels().StartLevel();
    Seconds(0.6f);
  }

  Imported_Assets::Data_Holder::GameData gameData;
  Pool humanPool;
  const engine::Prefab* human = nullptr;
};

}  // namespace crowd_test
