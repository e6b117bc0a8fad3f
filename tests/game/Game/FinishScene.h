#pragma once
// A scene for the track objects of the level's end: every type they name is registered, the
// tuning data holds its defaults, the interface has its four panels (a win switches to the win
// panel), a crowd handler stands in for the crowd, and a level manager builds one level from
// the JSON a test gives it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Data_Holder/GameData.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "LevelManager.h"
#include "RegisterTypes.h"
#include "engine/all/RegisterEngineTypes.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/data/Template.h"
#include "tests/support/SceneFixture.h"

namespace finish_test {

class FinishScene : public testing_support::SceneFixture {
 protected:
  FinishScene() {
    auto& registry = engine::data::Registry::Global();
    engine::RegisterEngineTypes(registry);
    game::RegisterTypes(registry);
    gameData.Init();
  }
  ~FinishScene() override { scene.reset(); }

  // The interface and the crowd handler, then a level manager whose one level is `level`.
  void Build(const std::string& level) {
    AddInterfaceAndCrowd();
    AddLevelManager(level);
  }
  void AddInterfaceAndCrowd() {
    Load({R"({"name": "UI", "components": [{"type": "UIManager", "_startPanel": "UI/Start",
            "_processPanel": "UI/Process", "_winPanel": "UI/Win", "_failPanel": "UI/Fail"}],
          "children": [
            {"name": "Start", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
            {"name": "Process", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
            {"name": "Win", "components": [{"type": "UiGroup"}, {"type": "Panel"}]},
            {"name": "Fail", "components": [{"type": "UiGroup"}, {"type": "Panel"}]}]})",
          R"({"name": "Crowd", "components": [{"type": "PlayerCrowdHandler"}]})"});
  }
  void AddLevelManager(const std::string& level) {
    engine::GameObject& object = scene->CreateDormantObject("LevelManager", nullptr);
    LevelManager& manager = object.AddComponent<LevelManager>();
    manager.Levels.push_back(Level{Template(level), nullptr});
    manager.OnLevelWin.Add([this] { ++wins; });
    manager.OnSplash.Add([this] { ++splashes; });
    scene->WakeUp(object);
  }

  void Load(std::initializer_list<std::string> objects) {
    std::string json = R"({"objects": [)";
    for (const std::string& object : objects) json += (json.back() == '[' ? "" : ",") + object;
    ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, json + "]}", "test.json"));
  }
  const engine::Prefab* Template(const std::string& json) {
    templates.push_back(engine::data::TemplateFromText(json, "level.json"));
    if (!templates.back()) throw std::runtime_error("the template does not load");
    return templates.back().get();
  }

  // An object of the built level by its path below the level's root.
  engine::GameObject& InLevel(const std::string& path) {
    for (engine::Transform* level : LevelManager::Default()->GetTransform().Children())
      if (!level->GetGameObject().IsPendingDestroy())
        if (engine::Transform* found = level->Find(path)) return found->GetGameObject();
    throw std::runtime_error("no object " + path + " in the level");
  }
  template <class T>
  T& InLevel(const std::string& path) {
    T* component = InLevel(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component on " + path);
    return *component;
  }

  // A human that can enter volumes: a kinematic body and a small volume, well away from all.
  engine::GameObject& AddHuman(const std::string& name) {
    Load({R"({"name": ")" + name + R"(", "position": [0, -500, 0], "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "SphereCollider", "radius": 0.2}, {"type": "Human"}]})"});
    return *scene->Find(name);
  }
  // Puts the object at a world position and lets the physics step see it there.
  void MoveInto(engine::GameObject& object, engine::vec3 position) {
    object.GetTransform().SetPosition(position);
    Frames(1);
  }

  Game::Player::PlayerCrowdHandler& Crowd() {
    return *scene->Find("Crowd")->GetComponent<Game::Player::PlayerCrowdHandler>();
  }

  Imported_Assets::Data_Holder::GameData gameData;
  std::vector<std::unique_ptr<engine::data::Template>> templates;
  int wins = 0;
  int splashes = 0;
};

}  // namespace finish_test
