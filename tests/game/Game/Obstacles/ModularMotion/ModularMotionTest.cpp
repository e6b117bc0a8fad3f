/*
 * Runs moving obstacles in small scenes written as inline JSON and compares the part they move
 * with positions and angles worked out by hand. Most tests load a scene, advance it by seconds or
 * frames and read the moved child's local transform. The periodic tests start afresh for each
 * sample, so that its time counts from zero. The last test builds a whole level instead, because
 * it needs a level manager to lose it.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "Game/Obstacles/ModularMotion/Direction.h"
#include "tests/game/Game/FinishScene.h"

namespace finish_test {
namespace {

using engine::vec3;

class ModularMotionTest : public FinishScene {
 protected:
  engine::Transform& Placement(const std::string& path) { return scene->Find(path)->GetTransform(); }
  // Degrees between a rotation and the one given by Euler angles.
  float DegreesFrom(const engine::quat& q, vec3 euler) {
    // The inverse of the expected rotation times the actual one leaves the turn between them, so
    // equal rotations give about 0. Normalising keeps rounding from pushing w past 1.
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(engine::math::EulerToQuat(euler)) * q)));
  }
};

// The first move starts before the first frame; each later one waits a frame for the tween that
// ends the previous one, hence the tolerance of a few frames' travel.
TEST_F(ModularMotionTest, APeriodicMoverPausesMovesByItsOffsetPausesAndMovesBack) {
  // With a pause of 0.5 s and a move of 1 s the block rests until 0.5, travels until 1.5, rests
  // until 2 and is back at 3. So 1.0 and 2.5 fall halfway through a move, at x = 1, and 1.75 in
  // the pause at the far end.
  struct Case {
    float period, atTime, x;
  } cases[] = {
      {0.5f, 0.25f, 0}, {0.5f, 1.0f, 1}, {0.5f, 1.75f, 2}, {0.5f, 2.5f, 1}, {0.5f, 3.25f, 0}, {0.5f, 4.0f, 1},
      {0, 0.5f, 1},     {0, 1.0f, 2},    {0, 1.5f, 1},     {0, 2.0f, 0},     {0, 2.5f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("period " + std::to_string(c.period) + ", at " + std::to_string(c.atTime) + " s");
    // Dropped first, since make_unique alone would build the new scene while the old one still
    // stood.
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    Load({R"({"name": "Mover", "components": [{"type": "PeriodicMover", "_target": "Mover/Block",
               "_moveTime": 1, "_period": )" + std::to_string(c.period) + R"(, "_offset": [2, 0, 0]}],
             "children": [{"name": "Block", "position": [0, 1, 5]}]})"});
    Seconds(c.atTime);
    const vec3 p = Placement("Mover/Block").LocalPosition();
    EXPECT_NEAR(p.x, c.x, 0.1f);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(p.z, 5);
  }
}

TEST_F(ModularMotionTest, APeriodicRotatorTurnsOneStepPerCycleTheSameWayOrThereAndBackWithYoyo) {
  // Pause 0.5 s, quarter turn about y in 0.5 s: one step a second.
  struct Case {
    // Samples at 1.1, 2.1 and 3.1 s fall in the pause after a finished turn, where a few frames'
    // delay changes nothing. 3.75 is halfway through the fourth turn: 270 + 45 = 315. For 270
    // degrees the shorter way is -90, hence -45 at half time.
    bool yoyo;
    float angle, atTime, yaw;
  } cases[] = {
      {false, 90, 1.1f, 90},  {false, 90, 2.1f, 180},  {false, 90, 3.1f, 270}, {false, 90, 3.75f, 315},
      {true, 90, 1.1f, 90},   {true, 90, 2.1f, 0},     {true, 90, 3.1f, 90},
      {false, 270, 0.75f, -45},  // above 180 the turn takes the shorter way
      {false, 360, 0.75f, 0},    // a whole turn is no turn
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.yoyo ? "yoyo" : "one way") + ", " + std::to_string(c.angle) + " degrees, at " +
                 std::to_string(c.atTime) + " s");
    scene.reset();
    engine::Time::Reset();
    scene = std::make_unique<engine::Scene>();
    Load({R"({"name": "Rotator", "components": [{"type": "PeriodicRotator", "_pivot": "Rotator/Arm",
               "_axis": [0, 1, 0], "_rotationTime": 0.5, "_rotationAngle": )" + std::to_string(c.angle) +
          R"(, "_period": 0.5, "_yoyo": )" + (c.yoyo ? "true" : "false") + R"(}],
             "children": [{"name": "Arm"}]})"});
    Seconds(c.atTime);
    EXPECT_LT(DegreesFrom(Placement("Rotator/Arm").LocalRotation(), {0, c.yaw, 0}), 4.0f);
  }
}

TEST(MotionDirection, FlipsWithoutOverflowingAtTheMostNegativeDirection) {
  using Game::Obstacles::ModularMotion::Opposite;
  EXPECT_EQ(Opposite(1), -1);
  EXPECT_EQ(Opposite(-3), 3);
  // Negating the lowest int would overflow, as the highest is one smaller in magnitude, so the
  // result is capped there.
  EXPECT_EQ(Opposite(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
}

TEST_F(ModularMotionTest, ARotatorTurnsItsPivotByItsSpeedEveryFrameWhateverTheFrameTime) {
  Load({R"({"name": "Spinner", "components": [{"type": "Rotator", "_pivot": "Spinner/Bar", "_axis": [0, 0, 1],
             "_speed": 2}], "children": [{"name": "Bar", "rotation": [0, 90, 0]}]})"});
  Frames(15);
  // 30 frames at 2 degrees make 60, whatever length the second batch is given.
  Frames(15, 1.0f / 20);
  // 60 degrees about the bar's own z axis, after its authored turn.
  EXPECT_LT(DegreesFrom(Placement("Spinner/Bar").LocalRotation(), {0, 90, 60}), 0.01f);
}

TEST_F(ModularMotionTest, ABarrelSwingsWithTheGameClockClimbingTheWallByItsCurve) {
  Load({R"({"name": "Roll", "components": [{"type": "BarrelRoll", "_barrel": "Roll/Barrel", "_maxSideOffset": 2,
             "_heightCurve": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]}],
           "children": [{"name": "Barrel", "position": [0, 0, 7]}]})"});
  constexpr float Pi = std::numbers::pi_v<float>;
  // The side offset is 2 sin(t), and the height is read from the curve at the offset's magnitude,
  // so -2 also gives 1. At 2 pi + pi/6 the sine is 0.5: x = 1, and y = 0.5 halfway up the curve.
  struct Case {
    float atTime, x, y;
  } cases[] = {{Pi / 2, 2, 1}, {Pi, 0, 0}, {3 * Pi / 2, -2, 1}, {2 * Pi + Pi / 6, 1, 0.5f}};
  float now = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.atTime) + " s");
    Frames(1, c.atTime - now);
    now = c.atTime;
    const vec3 p = Placement("Roll/Barrel").LocalPosition();
    EXPECT_NEAR(p.x, c.x, 1e-4f);
    EXPECT_NEAR(p.y, c.y, 1e-4f);
    EXPECT_EQ(p.z, 7);
  }
}

}  // namespace
}  // namespace finish_test

namespace finish_test {
namespace {

// A lost level comes to rest: a spinning bar and a rolling barrel stop where they are when the
// level is lost.
TEST_F(ModularMotionTest, MotionsStopWhenTheLevelIsLost) {
  Build(R"({"name": "Level", "children": [
             {"name": "Spinner", "components": [{"type": "Rotator", "_pivot": "Spinner/Bar", "_axis": [0, 0, 1],
               "_speed": 2}], "children": [{"name": "Bar"}]},
             {"name": "Roll", "components": [{"type": "BarrelRoll", "_barrel": "Roll/Barrel", "_maxSideOffset": 2,
               "_heightCurve": [[0, 0, 0.5, 0.5], [2, 1, 0.5, 0.5]]}], "children": [{"name": "Barrel"}]}]})");
  Load({R"({"name": "WorldRest", "components": [{"type": "StopMotionOnLose"}]})"});
  Frames(10);
  auto bar = [&] { return scene->Find("LevelManager/Level/Spinner/Bar")->GetTransform().LocalRotation(); };
  auto barrel = [&] { return scene->Find("LevelManager/Level/Roll/Barrel")->GetTransform().LocalPosition(); };
  const engine::quat turning = bar();
  Frames(5);
  // Five frames at 2 degrees turn the bar by about 10. Without this check a bar that never moved
  // would pass the ones below.
  ASSERT_GT(DegreesFrom(bar(), engine::math::QuatToEuler(turning)), 1);
  LevelManager::Default()->LoseLevel();
  // Read before another frame runs, so that even a single further step after the loss fails the
  // test.
  const engine::quat stopped = bar();
  const vec3 at = barrel();
  Frames(30);
  EXPECT_LT(DegreesFrom(bar(), engine::math::QuatToEuler(stopped)), 1e-3f);
  EXPECT_EQ(barrel(), at);
}

}  // namespace
}  // namespace finish_test
