#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "Game/HumanComponents/Human.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "engine/core/Log.h"
#include "engine/ui/WorldTextLabel.h"
#include "tests/game/Game/CrowdScene.h"

using Game::CountPortal::OperationType;
using Game::HumanComponents::Human;

namespace {

class CrowdCounts : public crowd_test::CrowdScene {
 protected:
  CrowdCounts() {
    Frames(3);
    levels().OnLevelLose.Add([this] { ++losses; });
  }
  // A crowd of n: the leader and n - 1 humans added.
  void Grow(int n) { crowd().Apply(OperationType::Add, n - 1); }
  std::string CountText() { return Get<engine::ui::WorldTextLabel>("Crowd/Count/Number").Text(); }
  engine::ui::WorldTextLabel& Change() { return Get<engine::ui::WorldTextLabel>("Crowd/Count/Change"); }
  Human& At(int i) { return *crowd().Clones().at(static_cast<size_t>(i)); }

  int losses = 0;
};

TEST_F(CrowdCounts, TheLeaderIsSpawnedTwoFramesAfterThePlacementFacingTheCamera) {
  Human& leader = Leader();
  EXPECT_EQ(leader.GetTransform().Parent(), &crowdFollower().GetTransform());
  EXPECT_NEAR(leader.GetTransform().LocalPosition().y, gameData.playerInitialHeight, 1e-6);
  EXPECT_NEAR(leader.AnimationController().GetTransform().LocalEulerAngles().y, 180, 1e-3);
  EXPECT_EQ(crowd().Count(), 1);
  EXPECT_EQ(CountText(), "1");
}

struct CountCase {
  int crowd;
  OperationType operation;
  int value;
  int after;
  std::optional<std::string> message;  // none: the level is lost
};

// Names a row in test output as "7 op 2 -> 12" instead of its raw bytes.
void PrintTo(const CountCase& c, std::ostream* out) {
  *out << c.crowd << " op " << static_cast<int>(c.operation) << " " << c.value << " -> " << c.after;
}

class CountTable : public CrowdCounts, public testing::WithParamInterface<CountCase> {};

TEST_P(CountTable, AppliesTheOperationAndShowsTheChange) {
  const CountCase& c = GetParam();
  Grow(c.crowd);
  crowd().Apply(c.operation, c.value);
  EXPECT_EQ(crowd().Count(), c.after);
  EXPECT_EQ(CountText(), std::to_string(c.after));
  if (c.message) {
    EXPECT_EQ(losses, 0);
    EXPECT_TRUE(Change().GetGameObject().ActiveSelf());
    EXPECT_EQ(Change().Text(), *c.message);
    const bool green = c.message->front() == '+';
    EXPECT_EQ(Change().GetColor(), green ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
  } else {
    // One loss, however many removals the portal's batch made.
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Change().Text(), c.crowd > 1 ? "+" + std::to_string(c.crowd - 1) : "+0");
  }
}

INSTANTIATE_TEST_SUITE_P(Crowd, CountTable,
                         testing::Values(CountCase{7, OperationType::Add, 5, 12, "+5"},
                                         CountCase{7, OperationType::Multiply, 3, 21, "+14"},
                                         CountCase{7, OperationType::Multiply, 1, 7, "+0"},
                                         CountCase{7, OperationType::Remove, 3, 4, "-3"},
                                         CountCase{7, OperationType::Divide, 2, 3, "-4"},
                                         CountCase{7, OperationType::Divide, 1, 7, "-0"},
                                         CountCase{1, OperationType::Divide, 2, 0, std::nullopt},
                                         CountCase{3, OperationType::Remove, 5, 0, std::nullopt}));

TEST_F(CrowdCounts, DividingByZeroIsAnErrorThatLeavesTheCrowdAsItWas) {
  Grow(7);
  EXPECT_THROW(crowd().Apply(OperationType::Divide, 0), engine::Error);
  EXPECT_EQ(crowd().Count(), 7);
  EXPECT_EQ(CountText(), "7");
}

// However the numbers of the gates add up, the crowd stops at its cap, said once.
TEST_F(CrowdCounts, TheCrowdStopsAtTenThousandHumansAndSaysSoOnce) {
  engine::LogCapture log;
  Grow(9000);
  crowd().Apply(OperationType::Multiply, 3);
  EXPECT_EQ(crowd().Count(), 10000);
  crowd().Apply(OperationType::Add, 5);
  EXPECT_EQ(crowd().Count(), 10000);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "The crowd stops at 10000 humans: 18000 more were asked for, 1000 join."),
            1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  crowd().Apply(OperationType::Remove, 3);
  crowd().Apply(OperationType::Add, 10);
  EXPECT_EQ(crowd().Count(), 10000);
}

TEST_F(CrowdCounts, RemovingTakesTheLeaderFirstAndTheNextHumanLeads) {
  Grow(5);
  Human& second = At(1);
  Human& leader = Leader();
  crowd().Apply(OperationType::Remove, 1);
  EXPECT_EQ(crowd().CurrentOrigin(), &second);
  EXPECT_EQ(&At(0), &second);
  EXPECT_EQ(crowd().Count(), 4);
  EXPECT_TRUE(leader.GetGameObject().IsPendingDestroy());  // gone for good, not back in the pool
}

TEST_F(CrowdCounts, TheMessageRisesFadesAndPutsItselfBack) {
  Grow(3);
  engine::ui::WorldTextLabel& label = Change();
  const engine::vec3 home = label.GetTransform().LocalPosition();
  Seconds(0.5f);
  EXPECT_GT(label.GetTransform().LocalPosition().y, home.y);
  EXPECT_LT(label.GetColor().a, 1);
  Seconds(0.6f);
  EXPECT_FALSE(label.GetGameObject().ActiveSelf());
  EXPECT_NEAR(label.GetTransform().LocalPosition().y, home.y, 1e-5);
  EXPECT_EQ(label.GetColor().a, 1);
}

// The formation slots, seen where the humans settle once the crowd runs: without sway, squeeze
// or curvature a human ends at its slot's x and z.
class Formation : public CrowdCounts {
 protected:
  static engine::vec2 Slot(float degrees, float radius) {
    const float rad = degrees * engine::math::Deg2Rad;
    return {radius * std::cos(rad), -radius * std::sin(rad)};
  }
  void Settle() {
    StartRun();
    Seconds(2);
  }
  void ExpectAt(int i, engine::vec2 slot) {
    const engine::vec3 p = At(i).GetTransform().LocalPosition();
    EXPECT_NEAR(p.x, slot.x, 1e-3) << "human " << i;
    EXPECT_NEAR(p.z, slot.y, 1e-3) << "human " << i;
  }
};

TEST_F(Formation, FiveHumansFillTheFirstRingAndSpreadTheRestOverTheSecond) {
  Grow(5);
  EXPECT_NEAR(crowd().CurrentCrowdRadius(), 0.6f, 1e-6);
  Settle();
  ExpectAt(0, {0.3f, 0});
  ExpectAt(1, {-0.15f, -0.2598f});
  ExpectAt(2, {-0.15f, 0.2598f});
  ExpectAt(3, {-0.3f, -0.5196f});
  ExpectAt(4, {0.3f, 0.5196f});
}

TEST_F(Formation, TwelveHumansCloseTheSecondRingAtEightHundredDegrees) {
  Grow(12);
  EXPECT_NEAR(crowd().CurrentCrowdRadius(), 0.9f, 1e-6);
  Settle();
  for (int i = 3; i < 12; ++i) ExpectAt(i, Slot(480 + 40.0f * static_cast<float>(i - 3), 0.6f));
}

// A removal takes the first humans of the list in one go; the ones left are laid out again as a
// crowd of their own size and keep being placed, each in its own slot.
TEST_F(Formation, TheHumansLeftByARemovalTakeTheSlotsOfTheirCount) {
  Grow(12);
  Settle();
  Human& eighth = At(7);
  // The rings' centre: where the new leader stands when the removal lays the crowd out.
  const engine::vec3 centre = eighth.GetTransform().LocalPosition();
  crowd().Apply(OperationType::Remove, 7);
  ASSERT_EQ(crowd().Count(), 5);
  EXPECT_EQ(&At(0), &eighth);
  EXPECT_EQ(crowd().CurrentOrigin(), &eighth);
  Seconds(2);
  const engine::vec2 slots[] = {{0.3f, 0}, {-0.15f, -0.2598f}, {-0.15f, 0.2598f}, {-0.3f, -0.5196f}, {0.3f, 0.5196f}};
  for (int i = 0; i < 5; ++i) ExpectAt(i, {centre.x + slots[i].x, centre.z + slots[i].y});
}

// A human destroyed while the crowd lists it is no longer placed, and the others still are.
TEST_F(Formation, AHumanDestroyedInTheCrowdIsLeftOutOfThePlacement) {
  Grow(5);
  scene->Destroy(At(2).GetGameObject());
  Frames(1);
  Settle();
  ExpectAt(0, {0.3f, 0});
  ExpectAt(4, {0.3f, 0.5196f});
}

// A human of the crowd switched off, by its object or by its tube placement, stands where it
// was until it is switched on again, while the rest run on.
TEST_F(Formation, AHumanSwitchedOffInTheCrowdStandsStillUntilSwitchedOnAgain) {
  const std::function<void(Human&, bool)> switches[] = {
      [](Human& h, bool on) { h.GetGameObject().SetActive(on); },
      [](Human& h, bool on) { h.PlacingAlongTube().SetEnabled(on); }};
  StartRun();
  Grow(3);
  Frames(5);
  for (const auto& turn : switches) {
    Human& human = At(1);
    auto where = [&] { return human.GetTransform().LocalPosition(); };
    turn(human, false);
    const engine::vec3 stood = where();
    const engine::vec3 other = At(2).GetTransform().LocalPosition();
    Frames(5);
    EXPECT_EQ(where(), stood);
    EXPECT_NE(At(2).GetTransform().LocalPosition(), other);
    turn(human, true);
    Frames(5);
    EXPECT_NE(where(), stood);
  }
}

// A human the crowd no longer lists, still running under the crowd object, places itself
// again, from the slot and the catch-up speed the crowd left it with.
TEST_F(Formation, AHumanLeftOffTheListPlacesItselfAgain) {
  StartRun();
  Grow(3);
  Seconds(1);
  Human& left = At(2);
  crowd().Construct(Leader());
  ASSERT_EQ(crowd().Count(), 1);
  left.PlacingAlongTube().SetInitialPosition({1, 0, 2});
  Seconds(2);
  const engine::vec3 p = left.GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 1, 1e-3);
  EXPECT_NEAR(p.y, 0.2f, 1e-3);
  EXPECT_NEAR(p.z, 2, 1e-3);
}

// The crowd places its humans itself, once a frame: new humans start where the leader stands, and
// in their first frame they cover 100 dt² of the way to their slots, as a human placing itself
// would; a second placement in the same frame would take them further.
TEST_F(Formation, TheCrowdPlacesEachHumanOnceAFrame) {
  StartRun();
  const engine::vec3 start = Leader().GetTransform().LocalPosition();
  Grow(5);
  Frames(1);
  const float share = 100 * Step * Step;
  const engine::vec2 slots[] = {{-0.15f, -0.2598f}, {-0.15f, 0.2598f}, {-0.3f, -0.5196f}, {0.3f, 0.5196f}};
  for (int i = 1; i < 5; ++i) {
    const engine::vec3 p = At(i).GetTransform().LocalPosition();
    const engine::vec2 slot = slots[i - 1];
    EXPECT_NEAR(p.x, start.x + slot.x * share, 1e-5) << "human " << i;
    EXPECT_NEAR(p.y, start.y + (0.2f - start.y) * share, 1e-5) << "human " << i;
    EXPECT_NEAR(p.z, start.z + slot.y * share, 1e-5) << "human " << i;
  }
}

TEST_F(CrowdCounts, EveryHumanTakesTheSizeOfTheCrowdRampClamped) {
  const struct {
    int crowd;
    float size;
  } ramp[] = {{1, 1.8f}, {10, 1.754545f}, {50, 1.552525f}, {100, 1.3f}, {150, 1.3f}};
  for (const auto& step : ramp) {
    crowd().Apply(OperationType::Add, step.crowd - crowd().Count());
    ASSERT_EQ(crowd().Count(), step.crowd);
    for (const auto& human : crowd().Clones())
      ASSERT_NEAR(human->GetTransform().LocalScale().x, step.size, 1e-5) << "crowd of " << step.crowd;
  }
}

TEST_F(CrowdCounts, TheCountShowsOneAndAHalfSecondsAfterEveryStartWithOneRoutineEachTime) {
  for (int level = 0; level < 3; ++level) {
    levels().RestartLevel();
    Frames(3);
  }
  const size_t before = scene->Routines().Count();
  levels().StartLevel();
  EXPECT_EQ(scene->Routines().Count(), before + 1);
  engine::GameObject& canvas = *scene->Find("Crowd/Count");
  Seconds(1.45f);
  EXPECT_FALSE(canvas.ActiveSelf());
  Seconds(0.1f);
  EXPECT_TRUE(canvas.ActiveSelf());
}

}  // namespace

namespace {

// The count of a crowd that has gone stays hidden: not left floating as "0" where the crowd was,
// nor shown by a start that was lost within its first one and a half seconds.
TEST_F(CrowdCounts, TheCountHidesWhenTheCrowdIsGone) {
  engine::GameObject& canvas = *scene->Find("Crowd/Count");
  levels().StartLevel();
  Seconds(1.6f);
  ASSERT_TRUE(canvas.ActiveSelf());
  Grow(4);
  crowd().Apply(OperationType::Remove, 9);
  EXPECT_FALSE(canvas.ActiveSelf());

  levels().RestartLevel();
  Frames(3);
  levels().StartLevel();
  Seconds(0.5f);
  crowd().Apply(OperationType::Divide, 2);
  ASSERT_EQ(losses, 2);
  Seconds(1.2f);
  EXPECT_FALSE(canvas.ActiveSelf());
}

}  // namespace
