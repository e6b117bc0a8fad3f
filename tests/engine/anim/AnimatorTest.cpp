/*
 * Drives one animator frame by frame and checks its state machine: how triggers, state ends and
 * direct play calls change the state, and how the state's clock runs. The fixture builds a
 * five-state controller and hands the animator its address; the tests set triggers or play a
 * state, run frames and read state and time back. A frame is 1/60 s of game time, so 30 frames
 * make 0.5 s. Other tests keep the clock in a crowd's slot, or give the animator no controller or
 * a broken one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::anim;

namespace {

namespace id {
// The animator takes states, triggers and float parameters by hash, so the ids are computed from
// the controller's names at compile time.
constexpr int Run = Animator::StringToHash("Run");
constexpr int Greet = Animator::StringToHash("Greet");
constexpr int Jump = Animator::StringToHash("Jump");
constexpr int Flip = Animator::StringToHash("Flip");
constexpr int Swim = Animator::StringToHash("Swim");
constexpr int CheerType = Animator::StringToHash("CheerType");
}  // namespace id

// A human: runs by default, greets on request, jumps once on a trigger and runs on, flips on a
// trigger and swims out of the flips on another.
class AnimatorTest : public testing_support::SceneFixture {
 protected:
  AnimatorTest() {
    // Each state is a name, whether it loops, and its length in seconds. Jump alone does not loop,
    // so it alone can move on by ending.
    controller.SetStates({{"Run", true, 0.8f},
                          {"Greet", true, 2},
                          {"Jump", false, 0.5f},
                          {"Flip", true, 0.6f},
                          {"Swim", true, 1}});
    // Each transition is from, to and trigger. From "any" it applies in whichever state is
    // current; an empty trigger means it is taken when a non-looping source state ends.
    controller.SetTransitions({{"any", "Jump", "Jump"},
                               {"Jump", "Run", ""},
                               {"Greet", "Run", ""},  // never taken: Greet loops
                               {"any", "Flip", "Flip"},
                               {"Flip", "Swim", "Swim"}});
    controller.SetFloatParameters({"CheerType"});
    animator = &scene->CreateObject("Body").AddComponent<Animator>();
    animator->SetController(&controller);
  }

  AnimatorController controller;
  Animator* animator;
};

TEST(AnimatorHash, IsFnv1aOfTheNameSoIdsNeverChange) {
  constexpr int greet = Animator::StringToHash("Greet");
  // The compile-time and the run-time hash have to agree, or the constants above would miss names
  // hashed from strings.
  EXPECT_EQ(greet, Animator::StringToHash(std::string("Greet")));
  // Reference values of 32-bit FNV-1a, read as signed.
  EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(0x811c9dc5u - 0x100000000ll));
  // The hash has its top bit set, so 2^32 is subtracted in 64 bits to get the negative int:
  // 3826002220 - 4294967296 = -468965076.
  EXPECT_EQ(Animator::StringToHash("a"), static_cast<int>(0xe40c292cu - 0x100000000ll));
  EXPECT_EQ(Animator::StringToHash("foobar"), static_cast<int>(0xbf9cf968u - 0x100000000ll));

  const std::vector<std::string> names = {"Run", "Greet", "Jump", "Swim", "Flip", "CheerType", "Idle", "jump", "Jump "};
  // Each pair is compared once, 36 for nine names; "jump" and "Jump " are there because case and a
  // trailing space must give another id.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      EXPECT_NE(Animator::StringToHash(names[i]), Animator::StringToHash(names[j])) << names[i] << " / " << names[j];
}

TEST_F(AnimatorTest, StartsInTheDefaultStateAndCountsGameTime) {
  EXPECT_EQ(animator->StateId(), id::Run);
  EXPECT_EQ(animator->StateName(), "Run");
  Frames(30);
  EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-4f);
  Time::SetTimeScale(0);
  Frames(30);
  EXPECT_NEAR(animator->StateTime(), 0.5f, 1e-4f);
  Time::SetTimeScale(1);
  animator->SetSpeed(2);
  // At speed 2, six frames add 12 steps, 0.2 s, and the total stays under Run's 0.8 s loop length.
  Frames(6);
  EXPECT_NEAR(animator->StateTime(), 0.7f, 1e-4f);

  controller.SetDefaultState("Greet");
  // Setting the same controller again starts over in its new default state with the clock at 0.
  animator->SetController(&controller);
  EXPECT_EQ(animator->StateName(), "Greet");
  EXPECT_EQ(animator->StateTime(), 0);
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndRestartsTheTime) {
  animator->Play(id::Greet);
  EXPECT_EQ(animator->StateId(), id::Greet);
  EXPECT_EQ(animator->StateTime(), 0);
  Frames(30);
  animator->Play(id::Greet);
  EXPECT_EQ(animator->StateId(), id::Greet);
  EXPECT_EQ(animator->StateTime(), 0);
  Frames(6);
  EXPECT_NEAR(animator->StateTime(), 0.1f, 1e-4f);

  LogCapture log;
  animator->Play(Animator::StringToHash("Dance"));
  EXPECT_EQ(animator->StateId(), id::Greet);
  EXPECT_NEAR(animator->StateTime(), 0.1f, 1e-4f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AnimatorTest, ATriggerStaysSetUntilATransitionConsumesIt) {
  animator->Play(id::Greet);
  animator->SetTrigger(id::Swim);  // only the flips lead to swimming
  Frames(20);
  EXPECT_EQ(animator->StateId(), id::Greet);
  EXPECT_TRUE(animator->IsTriggerSet(id::Swim));

  animator->SetTrigger(id::Flip);
  // One frame takes one transition: it ends in Flip although the waiting Swim trigger already
  // leads on from there, and the next frame takes that one.
  Frames(1);
  EXPECT_EQ(animator->StateId(), id::Flip);
  EXPECT_FALSE(animator->IsTriggerSet(id::Flip));
  EXPECT_TRUE(animator->IsTriggerSet(id::Swim));
  Frames(1);
  EXPECT_EQ(animator->StateId(), id::Swim);
  EXPECT_FALSE(animator->IsTriggerSet(id::Swim));
  Frames(20);
  EXPECT_EQ(animator->StateId(), id::Swim);

  // A reset trigger is gone before anything takes it.
  animator->SetTrigger(id::Jump);
  animator->ResetTrigger(id::Jump);
  Frames(1);
  EXPECT_EQ(animator->StateId(), id::Swim);
}

TEST_F(AnimatorTest, ANonLoopingStateMovesOnAfterItsDuration) {
  animator->Play(id::Greet);
  Frames(200);  // Greet loops: its exit is never taken
  EXPECT_EQ(animator->StateId(), id::Greet);

  animator->SetTrigger(id::Jump);
  Frames(1);
  EXPECT_EQ(animator->StateId(), id::Jump);
  Frames(10);
  // A trigger that nothing takes from here, set and reset, leaves the jump's end where it was.
  animator->SetTrigger(id::Swim);
  Frames(10);
  animator->ResetTrigger(id::Swim);
  EXPECT_EQ(animator->StateId(), id::Jump);
  // The frame that entered Jump added no time to it, so only the 10 + 10 frames after it count:
  // 0.33 s, short of the 0.5 s end.
  EXPECT_NEAR(animator->StateTime(), 20 * Step, 1e-4f);
  // These bring the jump to 40 steps, 0.667 s: 0.5 s end it and the other 0.167 s are Run's.
  Frames(20);
  EXPECT_EQ(animator->StateId(), id::Run);
  // The time past the jump's end went on in the run, whichever frame made the switch.
  EXPECT_NEAR(animator->StateTime(), 40 * Step - 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, AnyStateTransitionRestartsTheStateItLeadsTo) {
  animator->SetTrigger(id::Flip);
  // One frame to enter Flip and 29 in it give 0.48 s, so the zero below comes from the restart and
  // not from the 0.6 s loop.
  Frames(30);
  EXPECT_EQ(animator->StateId(), id::Flip);
  animator->SetTrigger(id::Flip);
  Frames(1);
  EXPECT_EQ(animator->StateId(), id::Flip);
  EXPECT_NEAR(animator->StateTime(), 0, 1e-6f);
}

TEST_F(AnimatorTest, AdvancedByACrowdItRunsOnlyWhileReady) {
  // A crowd advances it itself; while it is not Ready its clock stands and a waiting trigger
  // stays untaken, whichever way it stopped.
  GameObject& object = animator->GetGameObject();
  AnimatorClock crowdsClock;
  // From here the time is kept in crowdsClock and moves only through Advance: the frame run below
  // adds nothing to the 0.25 s.
  animator->ListInCrowd(crowdsClock);
  animator->Advance(0.25f);  // before its Start
  EXPECT_FALSE(animator->Ready());
  EXPECT_EQ(animator->StateTime(), 0);
  Frames(1);
  animator->Advance(0.25f);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
  struct Case {
    const char* name;
    std::function<void()> stop, resume;
  };
  const std::vector<Case> cases = {
      {"disabled", [&] { animator->SetEnabled(false); }, [&] { animator->SetEnabled(true); }},
      {"object inactive", [&] { object.SetActive(false); }, [&] { object.SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    animator->Play(id::Greet);
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
    c.stop();
    animator->Advance(0.25f);
    EXPECT_FALSE(animator->Ready());
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
    animator->SetTrigger(id::Jump);
    animator->Advance(0.25f);
    EXPECT_EQ(animator->StateId(), id::Greet);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.25f);
    c.resume();
    // The trigger is cleared before the next Advance, which would otherwise take it and leave
    // Greet now that the animator can run again.
    animator->ResetTrigger(id::Jump);
    animator->Advance(0.25f);
    EXPECT_TRUE(animator->Ready());
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
  }
  // The clock ran in the crowd's slot, and comes back with its speed when unlisted.
  EXPECT_FLOAT_EQ(crowdsClock.time, 0.5f);
  animator->SetSpeed(2);
  animator->UnlistFromCrowd();
  // Wiping the slot shows that the animator no longer reads it; the next frame then adds two steps
  // at speed 2.
  crowdsClock = {};
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f + 2 * Step);
}

TEST_F(AnimatorTest, FloatParametersAreTheControllersOnly) {
  EXPECT_EQ(animator->GetFloat(id::CheerType), 0);
  animator->SetFloat(id::CheerType, 2);
  EXPECT_EQ(animator->GetFloat(id::CheerType), 2);

  LogCapture log;
  animator->SetFloat(id::Jump, 1);
  EXPECT_EQ(animator->GetFloat(id::Jump), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);

  // Setting a controller, even the same one, puts the float parameters back to 0.
  animator->SetController(&controller);
  EXPECT_EQ(animator->GetFloat(id::CheerType), 0);
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlays) {
  animator->SetController(nullptr);
  EXPECT_EQ(animator->State(), nullptr);
  EXPECT_EQ(animator->StateName(), "");
  LogCapture log;
  animator->Play(id::Run);
  animator->SetFloat(id::CheerType, 1);
  Frames(3);
  EXPECT_EQ(animator->State(), nullptr);
  EXPECT_EQ(animator->StateTime(), 0);  // no state, no clock
  // One warning each for Play and SetFloat; the frames run without a state add none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AnimatorTest, AControllerNamingMissingStatesLeavesOutWhatItCannotResolve) {
  AnimatorController broken;
  broken.SetStates({{"Idle", true, 1}, {"Wave", false, 0.5f}, {"Idle", true, 1}});
  broken.SetDefaultState("Dance");
  broken.SetTransitions({{"Idle", "Wave", "Hello"}, {"Sleep", "Wave", "Hello"}, {"Wave", "Jog", ""}});
  LogCapture log;
  animator->SetController(&broken);
  EXPECT_EQ(animator->StateName(), "Idle");  // the first state instead of the missing default
  EXPECT_TRUE(log.Contains("animator controller: /states/2/name: a second state named \"Idle\""));
  EXPECT_TRUE(log.Contains("animator controller: /defaultState: no state named \"Dance\""));
  EXPECT_TRUE(log.Contains("animator controller: /transitions/1/from: no state named \"Sleep\""));
  EXPECT_TRUE(log.Contains("animator controller: /transitions/2/to: no state named \"Jog\""));
  EXPECT_EQ(log.Count(LogLevel::Error), 4);

  animator->SetTrigger(Animator::StringToHash("Hello"));
  // 60 frames are 1 s, twice Wave's length, so it would have left by now had its exit been kept.
  Frames(60);
  EXPECT_EQ(animator->StateName(), "Wave");  // its broken exit is left out: it stays
  animator->SetController(&broken);
  EXPECT_EQ(log.Count(LogLevel::Error), 4);  // each fault is told once
}

}  // namespace
