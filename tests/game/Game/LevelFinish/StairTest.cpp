#include <algorithm>
#include <cmath>
#include <string>

#include "Game/LevelFinish/Stair.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

using Game::LevelFinish::Stair;

// A stair of ten steps, each with its label and its visual one level below it; the gradient
// runs from red at 0 to blue at 1.
std::string StairLevel() {
  std::string steps;
  for (int i = 0; i < 10; ++i)
    steps += std::string(i ? "," : "") + R"({"name": "Step)" + std::to_string(i) + R"(", "children": [
        {"name": "Label", "components": [{"type": "WorldTextLabel", "text": "?"}]},
        {"name": "Block", "components": [{"type": "MeshRenderer"}]}]})";
  std::string paths;
  for (int i = 0; i < 10; ++i) paths += std::string(i ? "," : "") + "\"Stair/Step" + std::to_string(i) + "\"";
  return R"({"name": "Level_0", "children": [{"name": "Stair", "components": [{"type": "Stair",
      "_steps": [)" + paths + R"(], "_heightStep": 0.5, "_distanceOffset": 1.5,
      "_colorGradient": [[0, [1, 0, 0, 1]], [1, [0, 0, 1, 1]]]}], "children": [)" + steps + "]}]}";
}

class StairTest : public FinishScene {
 protected:
  StairTest() { Stair::FinalMultiplierValue = 0; }

  engine::Transform& StepAt(int i) { return InLevel("Stair/Step" + std::to_string(i)).GetTransform(); }
  engine::visual::MeshRenderer& Visual(int i) {
    return InLevel<engine::visual::MeshRenderer>("Stair/Step" + std::to_string(i) + "/Block");
  }
  int LitSteps() {
    int lit = 0;
    for (int i = 0; i < 10; ++i) lit += Visual(i).HasOwnColor();
    return lit;
  }
  // The largest distance of a step's scale from 1 over the next `seconds`.
  float Pulse(int step, float seconds) {
    float most = 0;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      Frames(1);
      most = std::max(most, std::abs(StepAt(step).LocalScale().x - 1));
    }
    return most;
  }
};

TEST_F(StairTest, StepsAreLabelledFromX1AtTheBottomToX10AtTheTop) {
  Build(StairLevel());
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(InLevel<engine::ui::WorldTextLabel>("Stair/Step" + std::to_string(i) + "/Label").Text(),
              "X " + std::to_string(i + 1));
}

TEST_F(StairTest, TheFinalCrowdSetsTheMultiplierAndLightsTheStepsUpToIt) {
  struct Case {
    int crowd, multiplier;
  } cases[] = {{50, 4}, {100, 10}, {1, 1}, {150, 10}, {0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("final crowd " + std::to_string(c.crowd));
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    Build(StairLevel());
    Crowd().FinalHumansCount = c.crowd;
    LevelManager::Default()->OnSplash.Raise();
    Seconds(1.2f);
    EXPECT_EQ(Stair::FinalMultiplierValue, c.multiplier);
    EXPECT_EQ(LitSteps(), c.multiplier);
    for (int i = 0; i < c.multiplier; ++i) EXPECT_TRUE(Visual(i).HasOwnColor()) << "step " << i;
    // The reached step keeps pulsing; the steps below it settle back to their size.
    EXPECT_GT(Pulse(c.multiplier - 1, 1.0f), 0.05f);
    if (c.multiplier > 1) {
      EXPECT_EQ(Pulse(0, 0.5f), 0);
    }
  }
}

TEST_F(StairTest, StepsLightOneEveryTenthOfASecondInGradientColoursSampledAtIOverN) {
  Build(StairLevel());
  Crowd().FinalHumansCount = 100;
  LevelManager::Default()->OnSplash.Raise();
  EXPECT_EQ(LitSteps(), 1);  // the first at once
  Seconds(0.15f);
  EXPECT_EQ(LitSteps(), 2);
  Seconds(1);
  EXPECT_EQ(Visual(0).GetColor(), engine::Color(1, 0, 0, 1));
  const engine::Color top = Visual(9).GetColor();  // at 0.9, never at 1
  EXPECT_NEAR(top.r, 0.1f, 1e-5f);
  EXPECT_NEAR(top.b, 0.9f, 1e-5f);
}

// At start-up the first level is built before the objects after the level manager in the scene
// file are awake, the crowd handler among them.
TEST_F(StairTest, AStairBuiltBeforeTheCrowdHandlerCanBeFoundStillLightsUp) {
  AddLevelManager(StairLevel());
  AddInterfaceAndCrowd();
  EXPECT_EQ(InLevel<engine::ui::WorldTextLabel>("Stair/Step9/Label").Text(), "X 10");
  Crowd().FinalHumansCount = 100;
  LevelManager::Default()->OnSplash.Raise();
  Seconds(1.2f);
  EXPECT_EQ(LitSteps(), 10);
}

TEST_F(StairTest, TheMultiplierOutlivesItsLevelAndAGoneStairNoLongerHearsTheSplash) {
  Build(StairLevel());
  Crowd().FinalHumansCount = 50;
  LevelManager::Default()->OnSplash.Raise();
  Frames(1);
  LevelManager::Default()->RestartLevel();
  Frames(1);
  EXPECT_EQ(Stair::FinalMultiplierValue, 4);
  Crowd().FinalHumansCount = 100;
  LevelManager::Default()->OnSplash.Raise();  // heard by the new stair only
  Seconds(1.2f);
  EXPECT_EQ(Stair::FinalMultiplierValue, 10);
  EXPECT_EQ(LitSteps(), 10);
}

TEST_F(StairTest, TheLayoutAidPutsEachStepOneRiseAndOneRunAboveTheLast) {
  Build(StairLevel());
  InLevel<Stair>("Stair").LayOutSteps();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(StepAt(i).LocalPosition(), engine::vec3(0, 0.5f * i, 1.5f * i)) << i;
}

}  // namespace
}  // namespace finish_test
