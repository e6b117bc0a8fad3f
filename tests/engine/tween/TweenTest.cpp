/*
 * Checks easing as a plain function, then tweens as a scene plays them. A test builds a tween from
 * a getter, a setter, an end value and a duration, or through a transform shortcut, and steps the
 * clock with Frames or Seconds. It then reads what the setter wrote, along with any counts or
 * events left by callbacks. Frame steps are mostly quarters or halves of a second, so expected
 * values can be worked out by hand. Callbacks capture locals and fixture fields by reference, so a
 * tween must have ended, or time must no longer advance, before those go out of scope.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTable, MatchesTheFormula) {
  const EaseCase c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    KeyPoints, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.25f}, EaseCase{Ease::InQuad, 0.5f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
                      EaseCase{Ease::OutCubic, 0.5f, 0.875f}, EaseCase{Ease::InOutCubic, 0.25f, 0.0625f},
                      EaseCase{Ease::InOutCubic, 0.5f, 0.5f}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375f},
                      EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
                      EaseCase{Ease::OutBack, 0.75f, 1.0641365f}));

TEST(Ease, EveryEaseRunsFromZeroToOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::OutCubic, Ease::InOutCubic, Ease::OutBack,
                 Ease::InBack}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << static_cast<int>(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << static_cast<int>(e);
  }
}

class Tweens : public testing_support::SceneFixture {
 protected:
  // The start value is not an argument: it is whatever the field holds when the tween begins. A
  // test that loops over cases therefore has to reset the field before each call.
  Tween Float(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  float value = 0;
  int completions = 0;
  std::vector<std::string> events;
};

TEST_F(Tweens, NoDurationJumpsToTheEndOnTheFirstUpdateAndCompletesAfterIt) {
  // A negative duration must behave as zero does, not run backwards or divide into a negative
  // share.
  for (float duration : {0.0f, -1.0f}) {
    value = 0;
    events.clear();
    Float(5, duration)
        .OnUpdate([this] { events.push_back("update " + std::to_string(static_cast<int>(value))); })
        .OnComplete([this] { events.push_back("complete " + std::to_string(static_cast<int>(value))); });
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"update 5", "complete 5"})) << duration;
    // Further frames must add no events, since a finished tween neither updates nor completes
    // again.
    Frames(3);
    EXPECT_EQ(events.size(), 2u);
  }
}

TEST_F(Tweens, StartValueIsReadWhenTheDelayEnds) {
  // The delay ends exactly on the second frame, at 0.5 s, where 4 is read as the start. At 0.75 s
  // the tween is a quarter of the way from 4 to 10, so 5.5, and at 1.25 s three quarters, so 8.5.
  Tween t = Float(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Frames(1, 0.25f);
  EXPECT_EQ(value, 0);
  value = 4;  // moved by someone else during the delay
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 4);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 5.5f);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(value, 8.5f);
  EXPECT_TRUE(t.IsActive());
}

TEST_F(Tweens, StandsStillAtTimeScaleZero) {
  Float(1, 1).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  Time::SetTimeScale(0);
  // Twenty frames of 0.25 s would finish the tween many times over if it ran on unscaled time.
  Frames(20, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  Time::SetTimeScale(1);
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST_F(Tweens, ATweenMadeInACallbackFirstMovesInTheNextFrame) {
  float second = 0;
  Tween made;
  // The first tween ends within the first frame, so its callback adds a new tween while that
  // frame's update is still under way.
  Float(1, 0.25f).OnComplete([&] {
    made = To([&] { return second; }, [&](float v) { second = v; }, 1, 1).SetEase(Ease::Linear);
  });
  Frames(1, 0.25f);
  ASSERT_TRUE(made);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(second, 0);
  // A quarter of the way from 0.5 to 1 is 0.625; a start value read at creation would give 0.25
  // instead.
  second = 0.5f;  // still unread: the start value is taken when it first moves
  Frames(1, 0.25f);
  EXPECT_FLOAT_EQ(second, 0.625f);
}

TEST_F(Tweens, KillStopsWhereItStandsWithoutCompleting) {
  int tag = 0, other = 0;
  float untouched = 0;
  Tween byTag = Float(1, 1).SetEase(Ease::Linear).SetTarget(&tag).OnComplete([this] { ++completions; });
  // This tween shares its target with the integer tween below. Killing it by handle must leave the
  // other running to 8, whereas killing by target ends whatever carries that tag.
  Tween byHandle =
      To([&] { return untouched; }, [&](float v) { untouched = v; }, 1, 1).SetEase(Ease::Linear).SetTarget(&other);
  int survivor = 0;
  To([&] { return survivor; }, [&](int v) { survivor = v; }, 8, 1).SetEase(Ease::Linear).SetTarget(&other);
  Frames(2, 0.25f);
  Kill(&tag);
  byHandle.Kill();
  Frames(4, 0.25f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(untouched, 0.5f);
  EXPECT_EQ(survivor, 8);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(byTag.IsActive());
  EXPECT_FALSE(byTag.IsComplete());

  // The transform shortcuts are tagged with their transform.
  Transform& t = scene->CreateObject("Mover").GetTransform();
  // After 0.25 s the move stands at z 4 * 0.25 = 1 and the scale at 1 + 2 * 0.25 = 1.5. One Kill
  // with the transform's address has to freeze both.
  LocalMoveTo(t, {0, 0, 4}, 1).SetEase(Ease::Linear);
  ScaleTo(t, 3, 1).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  Kill(&t);
  Frames(4, 0.25f);
  EXPECT_EQ(t.LocalPosition(), vec3(0, 0, 1));
  EXPECT_EQ(t.LocalScale(), vec3(1.5f));
}

struct RoundCase {
  int start, end, expected;
};

TEST_F(Tweens, IntegerTweensRoundHalvesToEven) {
  // Half way from 0 to 5 is 2.5, which goes to 2, while 0 to 7 gives 3.5 and goes to 4. Plain
  // truncation would fail on 7 and 3, and rounding halves up would fail on 5 and 11.
  for (RoundCase c : {RoundCase{0, 5, 2}, RoundCase{0, 7, 4}, RoundCase{0, 3, 2}, RoundCase{-5, 0, -2},
                      RoundCase{10, 11, 10}, RoundCase{0, 4, 2}}) {
    int n = c.start;
    To([&] { return n; }, [&](int v) { n = v; }, c.end, 1).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_EQ(n, c.expected) << c.start << " to " << c.end;
    // The second half second also ends the tween before n, which its setter writes to, goes out of
    // scope.
    Frames(1, 0.5f);
    EXPECT_EQ(n, c.end);
  }
}

TEST_F(Tweens, RestartAndYoyoLoops) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter, atEnd;
  };
  // Five frames reach 1.25 s, a quarter into the second cycle: Restart is at 0.25 again, and Yoyo
  // has come back from 1 to 0.75. Completion belongs to the last cycle only, at 2 s, where Yoyo
  // rests on its start value.
  for (Case c : {Case{LoopType::Restart, 0.25f, 1}, Case{LoopType::Yoyo, 0.75f, 0}}) {
    value = 0;
    completions = 0;
    Float(1, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnComplete([this] { ++completions; });
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 0);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
    EXPECT_EQ(completions, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(Tweens, AnEndlessLoopNeverCompletes) {
  Tween t = Float(1, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] { ++completions; });
  // About a hundred cycles of 0.3 s, enough for a drift past either end to show.
  Seconds(30);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(t.IsActive());
  EXPECT_GE(value, 0);
  EXPECT_LE(value, 1);
}

TEST_F(Tweens, APunchSwingsBackAndForthAndEndsExactlyAtItsStart) {
  // Vibrato 4 over 1 s: four segments of 0.1, 0.2, 0.3 and 0.4 s; reach 1, 0.75, 0.5, then 0.
  struct Case {
    float elasticity, backSwing;
  };
  // Elasticity scales only the swings to the far side: 0.5 turns -0.75 into -0.375, and 0 removes
  // the swing. The value 3 must give the same result as 1, so it is limited at the top.
  for (Case c : {Case{1, -0.75f}, Case{0.5f, -0.375f}, Case{0, 0}, Case{3, -0.75f}}) {
    Transform& t = scene->CreateObject("Step").GetTransform();
    t.SetLocalScale(vec3(2));
    std::vector<float> x;
    // The ease set here must not matter: a punch has its own shape.
    PunchScale(t, {1, 0, 0}, 1, 4, c.elasticity).SetEase(Ease::InQuad).OnUpdate([&] {
      x.push_back(t.LocalScale().x);
    });
    // Steps of 0.05 s put the segment ends at 0.1, 0.3 and 0.6 s on the 2nd, 6th and 12th updates,
    // hence the indices 1, 5 and 11. The scale rests at 2, so a reach of 1 reads as 3.
    Frames(20, 0.05f);
    ASSERT_EQ(x.size(), 20u);
    EXPECT_NEAR(x[1], 3, 1e-4f) << c.elasticity;  // 0.1 s
    EXPECT_NEAR(x[5], 2 + c.backSwing, 1e-4f) << c.elasticity;  // 0.3 s
    EXPECT_NEAR(x[11], 2.5f, 1e-4f) << c.elasticity;  // 0.6 s
    EXPECT_EQ(t.LocalScale(), vec3(2));
  }
}

TEST_F(Tweens, AJumpHopsAtItsPowerAndLandsExactlyOnItsEnd) {
  struct Case {
    int jumps;
    float midY;     // at half time: on top of the only hop, or between two hops
    float highest;  // the top of the last hop: its power above the drift from y 0 to 2
  };
  // A single hop peaks at half time, at drift 1 plus power 5. With two hops the last one peaks at
  // 0.75 s, where the drift is 1.5, so 6.5. Steps of 0.125 s land on both peaks, so the highest
  // sample is the true top.
  for (Case c : {Case{1, 1 + 5.0f, 6}, Case{2, 1, 1.5f + 5}}) {
    Transform& t = scene->CreateObject("Jumper").GetTransform();
    const vec3 end{4, 2, 8};
    float highest = 0;
    Jump(t, end, 5, c.jumps, 1).SetEase(Ease::Linear).OnUpdate([&] { highest = std::max(highest, t.Position().y); });
    Frames(4, 0.125f);
    EXPECT_NEAR(t.Position().x, 2, 1e-5f);
    EXPECT_NEAR(t.Position().z, 4, 1e-5f);
    EXPECT_NEAR(t.Position().y, c.midY, 1e-5f) << c.jumps;
    Frames(4, 0.125f);
    EXPECT_EQ(t.Position(), end);
    EXPECT_NEAR(highest, c.highest, 1e-5f) << c.jumps;
  }
}

TEST_F(Tweens, RotationsTakeTheShorterArcAndStopAtTheirEnd) {
  Transform& t = scene->CreateObject("Pivot").GetTransform();
  // 270 degrees is the same turn as -90, so half way along the shorter arc is -45, not 135. The
  // dot product is compared by absolute value because a quaternion and its negative stand for the
  // same rotation.
  const quat end = glm::angleAxis(270 * math::Deg2Rad, math::Up);
  LocalRotateTo(t, end, 1).SetEase(Ease::Linear);
  Frames(1, 0.5f);
  const quat shorter = glm::angleAxis(-45 * math::Deg2Rad, math::Up);
  EXPECT_NEAR(std::abs(glm::dot(t.LocalRotation(), shorter)), 1, 1e-5f);

  // OutBack overshoots past 1 from about t = 0.6; the rotation holds at its end instead.
  Transform& u = scene->CreateObject("Pivot2").GetTransform();
  // At 0.75 the ease gives about 1.064, which would turn the object to almost 96 degrees if it
  // were not held at 90.
  LocalRotateTo(u, vec3(0, 90, 0), 1).SetEase(Ease::OutBack);
  Frames(1, 0.75f);
  EXPECT_NEAR(std::abs(glm::dot(u.LocalRotation(), math::EulerToQuat({0, 90, 0}))), 1, 1e-6f);
}

// Every component moves by the same eased share, the overshoot of a Back ease included.
TEST_F(Tweens, VectorAndColourTweensMoveEveryComponent) {
  vec2 v2(0);
  vec3 v3(0);
  vec4 v4(0);
  Color colour(0, 0, 0, 0);
  To([&] { return v2; }, [&](vec2 v) { v2 = v; }, vec2(2, -4), 1).SetEase(Ease::OutBack);
  To([&] { return v3; }, [&](vec3 v) { v3 = v; }, vec3(2, -4, 8), 1).SetEase(Ease::OutBack);
  To([&] { return v4; }, [&](vec4 v) { v4 = v; }, vec4(2, -4, 8, 1), 1).SetEase(Ease::OutBack);
  To([&] { return colour; }, [&](Color c) { colour = c; }, Color(1, 0.5f, 0.25f, 1), 1).SetEase(Ease::OutBack);
  Frames(1, 0.5f);
  // The share is about 1.088, so the colour's alpha passes 1 on the way and must not be clamped by
  // the tween.
  const float f = Evaluate(Ease::OutBack, 0.5f);
  EXPECT_NEAR(glm::distance(v2, f * vec2(2, -4)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(v3, f * vec3(2, -4, 8)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(v4, f * vec4(2, -4, 8, 1)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(colour.ToVec4(), f * vec4(1, 0.5f, 0.25f, 1)), 0, 1e-5f);
  Frames(1, 0.5f);
  EXPECT_EQ(v3, vec3(2, -4, 8));
  EXPECT_EQ(colour, Color(1, 0.5f, 0.25f, 1));
}

TEST_F(Tweens, ShortcutsMoveTheirOwnPartOfThePlacement) {
  Transform& parent = scene->CreateObject("Parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  Transform& child = scene->CreateObject("Child", &parent).GetTransform();
  // The move and rotation are given in world space: with the parent at x 10, the world point (10,
  // 0, 5) is local (0, 0, 5). Zero durations let a single frame finish all three.
  MoveTo(child, {10, 0, 5}, 0);
  ScaleXTo(child, 3, 0);
  RotateTo(child, math::EulerToQuat({0, 90, 0}), 0);
  Frames(1);
  EXPECT_NEAR(glm::distance(child.LocalPosition(), vec3(0, 0, 5)), 0, 1e-5f);
  EXPECT_EQ(child.LocalScale(), vec3(3, 1, 1));
  EXPECT_NEAR(glm::distance(child.Forward(), vec3(1, 0, 0)), 0, 1e-5f);
}

struct Holder : Component {
  float opacity = 0;
};

TEST_F(Tweens, ATweenOnADestroyedObjectStopsQuietly) {
  GameObject& go = scene->CreateObject("Doomed");
  Holder& holder = go.AddComponent<Holder>();
  int updates = 0;
  Tween move = LocalMoveTo(go.GetTransform(), {0, 5, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([this] {
    ++completions;
  });
  // Another module's shortcut: the setter writes into the component, so it must never run after.
  Holder* raw = &holder;
  // The captured raw pointer cannot tell that its component is gone. The Life passed as the last
  // argument is what ties the tween to the holder and ends it.
  Tween fade = To([raw] { return raw->opacity; }, [raw](float v) { raw->opacity = v; }, 1, 1, holder.Life())
                   .OnComplete([this] { ++completions; });
  Frames(2);
  scene->Destroy(go);
  Frames(1);
  // Counted after the frame that carries out the destruction, since the move may still update once
  // during it.
  const int before = updates;
  Frames(90);
  EXPECT_EQ(updates, before);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fade.IsComplete());
}

TEST_F(Tweens, AThrowingCallbackEndsOnlyThatCallbackAndAThrowingSetterOnlyItsTween) {
  LogCapture log;
  Float(1, 0.5f).OnUpdate([] { throw std::runtime_error("update broke"); }).OnComplete([this] { ++completions; });
  int calls = 0;
  To([] { return 0.0f; },
     [&](float) {
       ++calls;
       throw std::runtime_error("setter broke");
     },
     1, 0.5f);
  // The first tween must run to its end although its update callback throws each time. The second
  // is dropped at its first throw, so its setter runs once and one error is logged.
  Seconds(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("update broke"));
  EXPECT_EQ(log.Count(LogLevel::Error, "setter broke"), 1);
}

TEST_F(Tweens, EmptyHandlesAndMissingAccessorsAreErrors) {
  Tween empty;
  EXPECT_FALSE(empty.IsActive());
  // Killing through an empty handle does nothing, but configuring through one throws, so a setting
  // is not lost unnoticed.
  empty.Kill();
  EXPECT_THROW(empty.SetEase(Ease::Linear), MissingReferenceError);
  EXPECT_THROW(To(std::function<float()>{}, [](float) {}, 1, 1), Error);
}

}  // namespace
