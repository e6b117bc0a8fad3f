/*
 * Loads the shared finish template with the shipped assets and checks it as a whole: its place on
 * the track, its labels, and the run from the leader's fall to the win. The fixture builds the
 * level in its constructor, so each test starts with a finished scene and only looks up objects by
 * path.
 */
#include <set>
#include <string>

#include "tests/support/ShippedAssets.h"
#include "Game/LevelFinish/Finish.h"
#include "Game/LevelFinish/Stair.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

using engine::vec3;

// The finish every level uses, at the end of a track that bends and drops before it ends.
class FinishTemplateTest : public FinishScene {
 protected:
  FinishTemplateTest() {
    testing_support::UseShippedAssets();
    Build(R"({"name": "Level_0", "components": [{"type": "Track",
                "points": [[0, 0, 0], [0, 0, 30], [-6, 2, 60], [0, 1, 90], [0, 0, 110]]}],
              "children": [{"template": "parts/Finish.json", "name": "Finish"}]})");
  }
  ~FinishTemplateTest() override {
    scene.reset();
    engine::data::Assets::Clear();
  }
  // Steps count from 0 here and from 1 in the object names, so Step(0) is Step1.
  std::string Step(int i) { return "Finish/Pool/Stair/Step" + std::to_string(i + 1); }
  int Priority(const std::string& camera) {
    return InLevel<engine::camera::VirtualCamera>("Finish/" + camera).Priority();
  }

  // Members are constructed before the constructor's body runs, so this already listens while
  // Build loads the level.
  engine::LogCapture log;
};

TEST_F(FinishTemplateTest, LoadsCleanlyAndStandsAtTheEndOfTheTrackWithItsPoolLevel) {
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  const engine::Transform& finish = InLevel("Finish").GetTransform();
  // The track's last point is (0, 0, 110).
  EXPECT_LT(glm::distance(finish.Position(), vec3(0, 0, 110)), 1e-3f);
  const engine::Transform& pool = InLevel<Game::LevelFinish::Finish>("Finish").Pool();
  EXPECT_NEAR(pool.Forward().y, 0, 1e-5f);
  EXPECT_EQ(pool.LocalPosition().x, 0);
  EXPECT_EQ(Priority("SplashCamera1"), 0);
  EXPECT_EQ(Priority("SplashCamera2"), 0);
}

TEST_F(FinishTemplateTest, TenStepsReadX1ToX10) {
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(InLevel<engine::ui::WorldTextLabel>(Step(i) + "/Label").Text(), "X " + std::to_string(i + 1));
}

TEST_F(FinishTemplateTest, TheLeaderSinkingFromAboveThePoolMakesOneSplashLightsTheStairAndWins) {
  Crowd().FinalHumansCount = 50;
  engine::fx::ParticleEffect& splash = InLevel<engine::fx::ParticleEffect>("Finish/Splash");
  engine::GameObject& leader = AddHuman("Leader");
  // Where the leader's jump ends, then down at the sink's 25 units a second.
  const vec3 above = InLevel<Game::LevelFinish::Finish>("Finish").Pool().Position() + vec3(0, 5, 0);
  // The leader starts 5 units up and sinks 25 / 60 of a unit on each pass, which brings it to the
  // pool's own position at frame 12. The loop stops at the first splash, and the limit of 60 ends
  // it if none comes.
  for (int frame = 0; frame < 60 && splashes == 0; ++frame) MoveInto(leader, above - vec3(0, 25.0f * frame / 60, 0));
  ASSERT_EQ(splashes, 1);
  EXPECT_EQ(Priority("SplashCamera2"), 30);
  ASSERT_EQ(splash.Bursts().size(), 1u);
  EXPECT_TRUE(splash.IsPlaying());
  Frames(2);
  EXPECT_GT(splash.ParticleCount(), 0u);

  // Just past the two seconds between the splash and the win.
  Seconds(2.1f);
  EXPECT_EQ(wins, 1);
  // A final crowd of 50 reaches a multiplier of 4, so the first four steps are the ones whose
  // colours are collected below.
  EXPECT_EQ(Game::LevelFinish::Stair::FinalMultiplierValue, 4);
  std::set<std::string> colours;
  for (int i = 0; i < 10; ++i) {
    const engine::Color c = InLevel<engine::visual::MeshRenderer>(Step(i) + "/Block").GetColor();
    if (i < 4) colours.insert(std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b));
  }
  EXPECT_EQ(colours.size(), 4u);  // each lit step has its own shade of the gradient
}

}  // namespace
}  // namespace finish_test
