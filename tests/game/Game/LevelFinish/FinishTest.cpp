/*
 * Tests the finish on a small handmade level: where it and its pool end up, how the splash is
 * sized by the final crowd, and when the cameras rise and the level is won. Each test calls Build
 * first, since the helpers look objects up in the level that is loaded. A human moved into the
 * pool sets off the whole chain of splash, second camera and delayed win, while other tests call
 * single steps of it directly on the finish.
 */
#include <cmath>
#include <string>

#include "Game/LevelFinish/Finish.h"
#include "Game/LevelFinish/Pool.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/fx/ParticleEffect.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

using engine::vec3;

// A straight track of 100 units along z and a finish whose pool is authored tilted, turned and
// off-centre. `positioner` adds fields to the finish's track positioner.
std::string Level(const std::string& positioner = "") {
  // The authored values differ from the expected results on purpose: the cameras start at priority
  // 5, and the splash has a late burst with three cycles, so a test can tell that they were really
  // replaced.
  return R"({"name": "Level_0", "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]}],
    "children": [{"name": "Finish", "components": [
        {"type": "Finish", "_pool": "Finish/Pool", "_bigSplash": "Finish/Splash", "_splashVCam1": "Finish/Cam1",
         "_splashVCam2": "Finish/Cam2", "_positioner": "Finish"},
        {"type": "TrackPositioner")" + positioner + R"(},
        {"type": "BoxCollider", "size": [8, 6, 1]}],
      "children": [
        {"name": "Pool", "position": [2, -1, 12], "rotation": [10, 30, 0],
         "components": [{"type": "FinishPool"}, {"type": "BoxCollider", "size": [6, 2, 6]}]},
        {"name": "Splash", "position": [0, -0.5, 12], "components": [{"type": "ParticleEffect",
          "playOnAwake": false, "looping": false, "rateOverTime": 0,
          "startLifetime": {"mode": "TwoConstants", "constantMin": 1, "constantMax": 1},
          "bursts": [{"time": 0.5, "minCount": 5, "maxCount": 5, "cycles": 3}]}]},
        {"name": "Cam1", "components": [{"type": "VirtualCamera", "priority": 5}]},
        {"name": "Cam2", "components": [{"type": "VirtualCamera", "priority": 5}]}]}]})";
}

class FinishTest : public FinishScene {
 protected:
  Game::LevelFinish::Finish& finish() { return InLevel<Game::LevelFinish::Finish>("Finish"); }
  engine::fx::ParticleEffect& splash() { return InLevel<engine::fx::ParticleEffect>("Finish/Splash"); }
  int Priority(const std::string& camera) { return InLevel<engine::camera::VirtualCamera>("Finish/" + camera).Priority(); }
  // The win is read from the UI's state, apart from the wins counter, so a test can check both.
  bool Won() { return Quill::UI::Main::UIManager::Default()->CurentState() == Quill::UI::Main::UIState::Win; }
};

void ExpectNear(vec3 actual, vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(FinishTest, WithoutATrackOfItsOwnTheFinishGoesToTheEndOfItsLevelsTrack) {
  Build(Level());
  ExpectNear(InLevel("Finish").GetTransform().Position(), {0, 0, 100});
}

TEST_F(FinishTest, APositionerGivenATrackKeepsItsAuthoredPlace) {
  Build(Level(R"(, "track": ".", "position": 0.5)"));
  // Half of the 100 units is z = 50; a finish sent to the end of the track would stand at 100.
  ExpectNear(InLevel("Finish").GetTransform().Position(), {0, 0, 50});
}

TEST_F(FinishTest, ThePoolEndsUpLevelAndCentredSidewaysKeepingItsHeadingHeightAndDistance) {
  Build(Level());
  const engine::Transform& pool = finish().Pool();
  EXPECT_NEAR(pool.Forward().y, 0, 1e-5f);
  // The heading is the angle of the forward direction on the ground, so the 30 degrees of turn can
  // be checked although the tilt of 10 is gone.
  EXPECT_NEAR(std::atan2(pool.Forward().x, pool.Forward().z) * engine::math::Rad2Deg, 30, 1e-3f);
  // Only the sideways 2 of the authored (2, -1, 12) is removed.
  ExpectNear(pool.LocalPosition(), {0, -1, 12});
}

// With the default tuning: crowds 1 to 100 map scale 2 to 8, lifetimes (0.5 to 2, 1 to 5) and
// burst counts (20 to 50, 70 to 140), unclamped beyond the range.
TEST_F(FinishTest, TheSplashIsSizedByTheFinalCrowdAtTheEndsOfTheRangeAndBeyondIt) {
  // Each value is lerped by (crowd - 1) / 99. A crowd of 50 gives 49 / 99, so the fewest particles
  // are 20 + 30 * 0.495 = 34.8, cut to 34; a crowd of 199 gives 2, which doubles each span: scale
  // 2 + 6 * 2 = 14.
  struct Case {
    int crowd;
    float scale, shortest, longest;
    int fewest, most;
  } cases[] = {
      {1, 2, 0.5f, 1, 20, 70},
      {100, 8, 2, 5, 50, 140},
      {50, 2 + 6 * 49 / 99.0f, 0.5f + 1.5f * 49 / 99.0f, 1 + 4 * 49 / 99.0f, 34, 104},  // counts truncated
      {199, 14, 3.5f, 9, 80, 210},
  };
  Build(Level());
  // The cases share one splash, so each call must replace the burst of the call before; a burst
  // added instead would break the size check below.
  for (const Case& c : cases) {
    SCOPED_TRACE("final crowd " + std::to_string(c.crowd));
    Crowd().FinalHumansCount = c.crowd;
    finish().PlaySplashParticles({3, 40, 104});
    const engine::Transform& placement = splash().GetTransform();
    EXPECT_NEAR(placement.LocalScale().x, c.scale, c.scale * 1e-5f);
    // The scale has to be the same on all three axes.
    EXPECT_EQ(placement.LocalScale(), vec3(placement.LocalScale().x));
    EXPECT_EQ(splash().StartLifetime().mode, engine::fx::MinMaxMode::TwoConstants);
    EXPECT_NEAR(splash().StartLifetime().constantMin, c.shortest, c.shortest * 1e-5f);
    EXPECT_NEAR(splash().StartLifetime().constantMax, c.longest, c.longest * 1e-5f);
    ASSERT_EQ(splash().Bursts().size(), 1u);
    const engine::fx::Burst& burst = splash().Bursts()[0];
    EXPECT_EQ(burst.time, 0);
    EXPECT_EQ(burst.cycles, 1);
    EXPECT_EQ(burst.minCount, c.fewest);
    EXPECT_EQ(burst.maxCount, c.most);
    EXPECT_TRUE(splash().IsPlaying());
    // Sideways and along the track it follows the human; its height stays.
    ExpectNear(placement.Position(), {3, -0.5f, 104});
  }
  // Far beyond the range the counts stop at the effect's 16 bits instead of wrapping.
  Crowd().FinalHumansCount = 2000000;
  // The factor is about 20202 here, so the smaller count alone would be over 600000.
  finish().PlaySplashParticles({0, 0, 0});
  EXPECT_EQ(splash().Bursts()[0].minCount, 65535);
  EXPECT_EQ(splash().Bursts()[0].maxCount, 65535);
}

TEST_F(FinishTest, CamerasRiseAtTheirMomentsAndTheLevelIsWonTwoSecondsAfterTheSplash) {
  Build(Level());
  EXPECT_EQ(Priority("Cam1"), 0);  // reset when the level was selected
  EXPECT_EQ(Priority("Cam2"), 0);

  finish().DelayedActivateSplashCamera1();
  // The two waits lie on either side of the one-second delay, at 0.95 and 1.05 seconds.
  Seconds(0.95f);
  EXPECT_EQ(Priority("Cam1"), 0);
  Seconds(0.1f);
  EXPECT_EQ(Priority("Cam1"), 20);
  EXPECT_EQ(Priority("Cam2"), 0);

  Crowd().FinalHumansCount = 10;
  // Moving the leader into the pool starts the splash, the second camera and the win's timer
  // through the trigger, with no direct call to the finish.
  MoveInto(AddHuman("Leader"), finish().Pool().Position());
  EXPECT_EQ(Priority("Cam2"), 30);
  EXPECT_EQ(splashes, 1);
  EXPECT_TRUE(splash().IsPlaying());
  // Again both sides of the moment are checked, 1.95 and 2.05 seconds after the splash.
  Seconds(1.95f);
  EXPECT_FALSE(Won());
  EXPECT_EQ(wins, 0);
  Seconds(0.1f);
  EXPECT_TRUE(Won());
  EXPECT_EQ(wins, 1);
}

TEST_F(FinishTest, ANewLevelSelectionPutsBothSplashCamerasBackToZero) {
  Build(Level());
  finish().ActivateSplashCamera2();
  finish().DelayedActivateSplashCamera1();
  // Long enough for the delayed first camera to rise as well, so that there is something to put
  // back on both.
  Seconds(1.1f);
  LevelManager::Default()->RestartLevel();
  EXPECT_EQ(Priority("Cam1"), 0);
  EXPECT_EQ(Priority("Cam2"), 0);
  Frames(1);  // the old level goes; raising the selection again must not reach its finish
  LevelManager::Default()->OnLevelSelected.Raise();
  EXPECT_EQ(Priority("Cam1"), 0);
}

TEST_F(FinishTest, EveryHumanInThePoolIsReportedWithItsPositionAndRaisesTheSplashOthersAreIgnored) {
  Build(Level());
  // The handler below keeps a reference to this vector and fills it while the test runs.
  std::vector<vec3> reported;
  InLevel<Game::LevelFinish::Pool>("Finish/Pool").OnHumanTriggered.Add([&](vec3 p) { reported.push_back(p); });
  // The ball has a body and a collider but is no human, and it waits far below the pool until it
  // is moved in.
  Load({R"({"name": "Ball", "position": [0, -500, 0], "components": [
          {"type": "Rigidbody", "isKinematic": true}, {"type": "SphereCollider", "radius": 0.2}]})"});
  const vec3 inPool = finish().Pool().Position();

  MoveInto(*scene->Find("Ball"), inPool);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(splashes, 0);

  // The pool is 6 units wide, so one unit to either side is still inside it, and the two positions
  // can be told apart.
  MoveInto(AddHuman("First"), inPool + vec3(1, 0, 0));
  MoveInto(AddHuman("Second"), inPool - vec3(1, 0, 0));
  ASSERT_EQ(reported.size(), 2u);
  ExpectNear(reported[0], inPool + vec3(1, 0, 0));
  ExpectNear(reported[1], inPool - vec3(1, 0, 0));
  EXPECT_EQ(splashes, 2);
  // Counted from the second human, so both delays of two seconds are over.
  Seconds(2.1f);
  EXPECT_EQ(wins, 2);  // each human starts a delayed win of its own
}

}  // namespace
}  // namespace finish_test
