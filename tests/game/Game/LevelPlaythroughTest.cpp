// The real scene and Level_01 played with a drag: the crowd is steered to one side of the tube
// and then the other, through the gates it is meant to take and around every obstacle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "tests/support/Json.h"

namespace {

using testing_support::Json;

// The shipped scene with the player's set-up in it, for as long as the scene file does not hold
// it yet: the player template, the layer matrix that keeps humans from meeting humans, the sound
// packs published at start-up, and the state cameras riding on the camera follower.
Json SceneWithPlayer() {
  Json scene = Json::Read(std::string(CROWDSLIDE_SOURCE_ASSETS) + "/scene.json");
  const auto objects = scene.Items("/objects");
  auto named = [&](const std::string& name) {
    for (size_t i = 0; i < objects.size(); ++i)
      if (objects[i].TextOr("/name", "") == name) return "/objects/" + std::to_string(i);
    return std::string();
  };
  if (!named("Player").empty()) return scene;
  if (!scene.Has("/physicsLayers")) scene.Set("/physicsLayers", Json::Parse(R"("data/PhysicsLayers.json")"));
  const std::string holders = named("ScriptableInitializer") + "/components/0/_dataHolders";
  const auto held = scene.Items(holders);
  const Json sounds = Json::Parse(R"("data/SoundHolder.json")");
  if (std::find(held.begin(), held.end(), sounds) == held.end()) scene.Set(holders + "/-", sounds);
  const std::string cameras = named("CameraSystem") + "/children";
  for (size_t i = 0; i < scene.Size(cameras); ++i) {
    const std::string camera = cameras + "/" + std::to_string(i);
    const std::string name = scene.Text(camera + "/name");
    const Json view = Json::Parse("\"Player/CameraFollower/" + name.substr(0, name.size() - 6) + "View\"");
    scene.Set(camera + "/components/0/follow", view);
    scene.Set(camera + "/components/0/lookAt", view);
    scene.Set(camera + "/components/0/lookAtOffset", Json::Parse("[0, 0, 10]"));
  }
  scene.Set("/objects/-", Json::Parse(R"({"template": "templates/Player.json", "name": "Player",
                                          "overrides": {".": {"Player": {"_generalVCam": "CameraSystem/StartCamera"}}}})"));
  return scene;
}

class LevelPlaythrough : public crowd_test::CrowdAssets {
 protected:
  LevelPlaythrough() {
    engine::Screen::Set(540, 960);
    engine::Input::Reset();
    engine::LogCapture log;
    EXPECT_TRUE(engine::data::LoadSceneFromText(*scene, SceneWithPlayer().Dump(), "scene.json"));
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
