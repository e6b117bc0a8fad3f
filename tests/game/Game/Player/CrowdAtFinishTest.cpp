#include <gtest/gtest.h>

#include <vector>

#include "Game/HumanComponents/Human.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "tests/game/Game/CrowdScene.h"

using Game::CountPortal::OperationType;
using Game::HumanComponents::Human;

namespace {

// The level ends in the game's own finish at the end of the track.
class CrowdAtFinish : public crowd_test::CrowdScene {
 protected:
  CrowdAtFinish() : CrowdScene("", R"({"template": "parts/Finish.json", "name": "Finish"})") {
    Frames(3);
    levels().OnFinishReached.Add([this] { ++reached; });
    levels().OnSplashStarted.Add([this] { ++splashes; });
  }
  // Runs until the first human touches the finish, then `after` seconds more.
  void RunToFinish(float after) {
    StartRun();
    while (reached == 0 && engine::Time::FrameCount() < 3000) Frames(1);
    Seconds(after);
  }
  int reached = 0;
  int splashes = 0;
};

TEST_F(CrowdAtFinish, TenHumansMergeIntoALeaderTenStepsLargerThenItSplashes) {
  crowd().Apply(OperationType::Add, 9);
  std::vector<engine::Ref<Human>> ten(crowd().Clones().begin(), crowd().Clones().end());
  Human& leader = Leader();
  const float crowdScale = leader.GetTransform().LocalScale().x;
  RunToFinish(0);
  ASSERT_EQ(reached, 1);
  EXPECT_EQ(crowd().FinalHumansCount, 10);
  EXPECT_FALSE(scene->Find("Crowd/Count")->ActiveSelf());
  EXPECT_EQ(splashes, 0);

  Seconds(1.5f);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(splashes, 1);
  EXPECT_NEAR(leader.GetTransform().LocalScale().x, crowdScale + 10 * gameData.finishHumanSizeIncreaseStep, 1e-4);
  int pooled = 0;
  for (auto& human : ten)
    if (!human->GetGameObject().ActiveSelf()) ++pooled;
  EXPECT_EQ(pooled, 9);
  EXPECT_TRUE(leader.GetGameObject().ActiveSelf());
  EXPECT_EQ(crowd().Count(), 10);  // the finish keeps the humans in the list
}

TEST_F(CrowdAtFinish, ALoneLeaderSplashesAtItsOwnReport) {
  RunToFinish(0.5f);
  EXPECT_EQ(crowd().FinalHumansCount, 1);
  EXPECT_EQ(splashes, 1);
  // Never rescaled by a count change, it grows from its template's size to at least the smallest.
  EXPECT_NEAR(Leader().GetTransform().LocalScale().x, gameData.humanMinSize, 1e-5);
}

}  // namespace
