// The real scene and Level_01 played with a drag: the crowd is steered to one side of the tube
// and then the other, through the gates it is meant to take and around every obstacle.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data_Holder/GameData.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "LevelManager.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/SceneFile.h"
#include "engine/track/TrackFollower.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "tests/game/Game/CrowdAssets.h"

namespace {

// The shipped scene with the player's set-up in it, for as long as the scene file does not hold
// it yet: the player template, the layer matrix that keeps humans from meeting humans, the sound
// packs published at start-up, and the state cameras riding on the camera follower.
nlohmann::json SceneWithPlayer() {
  std::ifstream file(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json");
  nlohmann::json scene = nlohmann::json::parse(file);
  auto& objects = scene["objects"];
  auto named = [&](const std::string& name) {
    return std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.value("name", "") == name; });
  };
  if (named("Player") != objects.end()) return scene;
  if (!scene.contains("physicsLayers")) scene["physicsLayers"] = "data/PhysicsLayers.json";
  auto& holders = (*named("ScriptableInitializer"))["components"][0]["_dataHolders"];
  if (std::find(holders.begin(), holders.end(), "data/SoundHolder.json") == holders.end())
    holders.push_back("data/SoundHolder.json");
  for (auto& camera : (*named("CameraSystem"))["children"]) {
    const std::string name = camera["name"];
    const std::string view = "Player/CameraFollower/" + name.substr(0, name.size() - 6) + "View";
    camera["components"][0]["follow"] = view;
    camera["components"][0]["lookAt"] = view;
    camera["components"][0]["lookAtOffset"] = {0, 0, 10};
  }
  objects.push_back({{"template", "templates/Player.json"},
                     {"name", "Player"},
                     {"overrides", {{".", {{"Player", {{"_generalVCam", "CameraSystem/StartCamera"}}}}}}}});
  return scene;
}

class LevelPlaythrough : public crowd_test::CrowdAssets {
 protected:
  LevelPlaythrough() {
    engine::Screen::Set(540, 960);
    engine::Input::Reset();
    engine::LogCapture log;
    EXPECT_TRUE(engine::data::LoadSceneFromJson(*scene, SceneWithPlayer(), "scene.json"));
    Frames(3);
    ExpectNoErrors(log);
  }
  ~LevelPlaythrough() override { engine::Input::Reset(); }

  template <class T>
  T& Get(const std::string& path) {
    engine::GameObject* object = scene->Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object->GetComponent<T>();
  }
  void Tap(const std::string& path) {
    const auto corners = Get<engine::ui::UiRect>(path).ScreenCorners();
    engine::vec2 middle(0);
    for (const engine::vec2& corner : corners) middle += corner / 4.0f;
    for (bool down : {true, false}) {
      engine::Input::BeginFrame();
      down ? engine::Input::Press(middle) : engine::Input::Release(middle);
      Frames(1);
    }
  }
  double Fraction() { return Get<engine::track::TrackFollower>("Player/Crowd").Percent(); }
  int Count() { return Get<Game::Player::PlayerCrowdHandler>("Player/Crowd").Count(); }

  // Holds the finger down and drags, at most a fiftieth of the screen a frame, so that the crowd's
  // dragged offset goes to `side` until the crowd reaches the fraction `until`.
  void SteerTo(float side, double until) {
    const float perViewport = 7;  // the side motion's multiplier in templates/Player.json
    while (Fraction() < until) {
      const float step = std::clamp((side - dragged_) / perViewport, -0.02f, 0.02f);
      dragged_ = std::clamp(dragged_ + step * perViewport, -2.2f, 2.2f);
      pointer_.x += step * static_cast<float>(engine::Screen::Width());
      engine::Input::BeginFrame();
      engine::Input::Press(pointer_);
      Frames(1);
      ASSERT_LT(engine::Time::FrameCount(), 5000) << "the crowd stopped at " << Fraction();
    }
  }

  engine::vec2 pointer_{270, 300};
  float dragged_ = 0;
};

TEST_F(LevelPlaythrough, Level01CountsFollowTheGatesTaken) {
  int knockedOut = 0;
  LevelManager::Default()->OnHumanThrowOut.Add([&] { ++knockedOut; });
  Tap("Canvas/StartPanel/StartButton");
  EXPECT_EQ(Count(), 1);

  // Left row of the first pair (+4), then the middle portal (+6) from the left side.
  SteerTo(-1.6f, 0.14);
  EXPECT_EQ(Count(), 1 + 4);
  SteerTo(-1.6f, 0.27);
  EXPECT_EQ(Count(), 5 + 6);
  // Past the block on the right and through the second pair's left row (x2).
  SteerTo(-1.6f, 0.49);
  EXPECT_EQ(Count(), 11 * 2);
  // To the right, round the trampoline on the left and the post in the middle.
  SteerTo(1.8f, 0.71);
  EXPECT_EQ(Count(), 22);
  // Back left for the third pair's left row (+10), then right of the last block.
  SteerTo(-1.6f, 0.80);
  EXPECT_EQ(Count(), 22 + 10);
  SteerTo(1.6f, 0.92);
  EXPECT_EQ(Count(), 32);
  EXPECT_EQ(knockedOut, 0);
}

TEST_F(LevelPlaythrough, TheProgressBarFollowsTheCrowdFromThisLevelsNumberToTheNext) {
  auto& bar = Get<engine::ui::Slider>("Canvas/ProcessPanel/Safe/Bar");
  EXPECT_EQ(Get<engine::ui::TextLabel>("Canvas/ProcessPanel/Safe/Bar/From/Number").Text(), "1");
  EXPECT_EQ(Get<engine::ui::TextLabel>("Canvas/ProcessPanel/Safe/Bar/To/Number").Text(), "2");
  Tap("Canvas/StartPanel/StartButton");
  EXPECT_FLOAT_EQ(bar.Value(), 0);
  for (double until : {0.14, 0.27, 0.49}) {
    SteerTo(-1.6f, until);
    EXPECT_NEAR(bar.Value() / bar.MaxValue(), Fraction(), 0.05) << "at " << until;
  }
}

}  // namespace
