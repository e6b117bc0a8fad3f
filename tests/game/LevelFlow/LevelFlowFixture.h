#pragma once
// A scene for the level flow: every type the scene file can name is registered, progression
// events go to memory, and the scene can be filled from inline JSON.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelManager.h"
#include "RegisterTypes.h"
#include "Services/AnalyticsClient.h"
#include "Services/SocialSdk.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "tests/support/AuthoredSceneFixture.h"

namespace level_flow_test {

struct Progression {
  Services::ProgressionStatus status;
  std::string progression;
  bool operator==(const Progression&) const = default;
};

// Records what the level flow reports instead of writing it anywhere.
class MemoryAnalytics final : public Services::AnalyticsClient {
 public:
  explicit MemoryAnalytics(std::vector<Progression>& events, int& initializations)
      : _events(events), _initializations(initializations) {}
  void Initialize() override { ++_initializations; }
  void AddProgressionEvent(Services::ProgressionStatus status, const std::string& progression) override {
    _events.push_back({status, progression});
  }

 private:
  std::vector<Progression>& _events;
  int& _initializations;
};

class LevelFlowFixture : public testing_support::AuthoredSceneFixture {
 protected:
  LevelFlowFixture() {
    auto& registry = engine::data::Registry::Global();
    engine::RegisterEngineTypes(registry);
    game::RegisterTypes(registry);
    Services::AnalyticsClient::Use(std::make_unique<MemoryAnalytics>(events, analyticsInitializations));
    Services::SocialSdk::Use(nullptr);  // a fresh desktop SDK, not initialised yet
  }
  ~LevelFlowFixture() override {
    scene.reset();
    Services::AnalyticsClient::Use(nullptr);
    Services::SocialSdk::Use(nullptr);
    engine::Time::SetTimeScale(1);
  }

  // Loads a scene file made of the given objects.
  void Load(std::initializer_list<std::string> objects) {
    std::string json = R"({"objects": [)";
    for (const std::string& object : objects) json += (json.back() == '[' ? "" : ",") + object;
    ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, json + "]}", "test.json"));
  }

  // A level manager with `count` levels "Level_0", "Level_1"..., each copy carrying a
  // `levelComponent` when given; the counter is stored first unless negative.
  LevelManager& AddLevelManager(int count, int counter = -1, const std::string& levelComponent = "") {
    if (counter >= 0) engine::Prefs::SetInt("CurrentLevelCount", counter);
    engine::GameObject& object = scene->CreateDormantObject("LevelManager", nullptr);
    LevelManager& manager = object.AddComponent<LevelManager>();
    const std::string components =
        levelComponent.empty() ? "" : R"(, "components": [{"type": ")" + levelComponent + R"("}])";
    for (int i = 0; i < count; ++i)
      manager.Levels.push_back(
          Level{Template(R"({"name": "Level_)" + std::to_string(i) + "\"" + components + "}"), nullptr});
    scene->WakeUp(object);
    return manager;
  }

  // The four panels under "UI": only the start panel is shown at first. The start panel holds
  // the title and a start button, the process panel the bar, the win and fail panels a next and
  // a restart button.
  static std::string Interface() {
    return R"({"name": "UI", "components": [{"type": "UIManager", "_startPanel": "UI/Start",
        "_processPanel": "UI/Process", "_winPanel": "UI/Win", "_failPanel": "UI/Fail"}],
      "children": [
        {"name": "Start", "components": [{"type": "UiGroup"}, {"type": "Panel"}], "children": [
          {"name": "Title", "components": [{"type": "TextLabel"},
                                           {"type": "LevelTitle", "_titleTextBeforeNum": "LEVEL"}]},
          {"name": "Play", "components": [{"type": "Button"}, {"type": "SwitchPanelButton",
            "_levelManagerAction": "Start", "_onClickState": "Process", "_cameraState": "Process"}]}]},
        {"name": "Process", "components": [{"type": "UiGroup"}, {"type": "Panel", "_hideOnStart": true}],
         "children": [{"name": "Bar", "components": [{"type": "Slider"}, {"type": "PlayerHealthBar"}]}]},
        {"name": "Win", "components": [{"type": "UiGroup"}, {"type": "Panel", "_hideOnStart": true}],
         "children": [{"name": "Next", "components": [{"type": "Button"}, {"type": "SwitchPanelButton",
            "_levelManagerAction": "Next", "_onClickState": "Start", "_cameraState": "Start"}]}]},
        {"name": "Fail", "components": [{"type": "UiGroup"}, {"type": "Panel", "_hideOnStart": true}],
         "children": [{"name": "Restart", "components": [{"type": "Button"}, {"type": "SwitchPanelButton",
            "_levelManagerAction": "Restart", "_onClickState": "Start", "_cameraState": "Start"}]}]}]})";
  }
  // The four state cameras under "Cameras", the start camera live.
  static std::string Cameras() {
    return R"({"name": "Cameras", "components": [{"type": "CameraSystem", "_startCamera": "Cameras/Start",
        "_processCamera": "Cameras/Process", "_winCamera": "Cameras/Win", "_failCamera": "Cameras/Fail"}],
      "children": [{"name": "Start", "components": [{"type": "VirtualCamera", "priority": 1}]},
                   {"name": "Process", "components": [{"type": "VirtualCamera"}]},
                   {"name": "Win", "components": [{"type": "VirtualCamera"}]},
                   {"name": "Fail", "components": [{"type": "VirtualCamera"}]}]})";
  }
  // The main camera at (0, 5, -10) turned down 20 degrees; the effect starts at the scene's root.
  static std::string MainCameraAndTransition() {
    return R"({"name": "MainCamera", "position": [0, 5, -10], "rotation": [20, 0, 0],
               "components": [{"type": "Camera", "fieldOfView": 60, "nearClip": 0.3}]},
              {"name": "Transition", "components": [{"type": "LevelTransitionEffect",
                 "_back": "Transition/Back", "_hole": "Transition/Hole"}],
               "children": [{"name": "Back", "components": [{"type": "Sprite"}]},
                            {"name": "Hole", "components": [{"type": "SpriteMask"}]}]})";
  }

  std::vector<Progression> events;
  int analyticsInitializations = 0;
};

}  // namespace level_flow_test
