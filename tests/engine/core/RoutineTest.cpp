/*
 * Starts coroutines on a component and steps the scene frame by frame to see when they resume and
 * what ends them. Each routine appends to the runner's list when it gets past a wait, mostly the
 * current frame number, so the list shows both how far it came and when. The scene's count of
 * routines shows whether finished, destroyed or failed ones are let go.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {
struct Runner : Component {
  std::vector<int> steps;
  Routine Frames() {
    steps.push_back(Time::FrameCount());
    co_await NextFrame{};
    steps.push_back(Time::FrameCount());
    co_await NextFrame{};
    steps.push_back(Time::FrameCount());
  }
  Routine Seconds(float s) {
    // A mark that the routine has started, not a frame number.
    steps.push_back(0);
    co_await WaitForSeconds{s};
    steps.push_back(Time::FrameCount());
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime{s};
    steps.push_back(Time::FrameCount());
  }
  // The flag is read through the pointer on each poll, so it must outlive the wait.
  Routine Until(bool* flag) {
    co_await WaitUntil{[flag] { return *flag; }};
    steps.push_back(Time::FrameCount());
  }
  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("routine broke");
  }
  Routine DeactivatesItself() {
    co_await NextFrame{};
    // Deactivating does not cut the running step short: 1 is still recorded, and the routine is
    // dropped at the next wait, so 2 is not.
    GetGameObject().SetActive(false);
    steps.push_back(1);
    co_await NextFrame{};
    steps.push_back(2);
  }
};

class Routines : public testing_support::SceneFixture {
 protected:
  // Refers to a component owned by the scene, so it is valid only until its object is destroyed.
  Runner& runner = scene->CreateObject("R").AddComponent<Runner>();
};
}  // namespace

TEST_F(Routines, FirstStepRunsAtOnceThenOneStepPerFrame) {
  Frames(1);
  runner.StartRoutine(runner.Frames());
  // StartRoutine has already run the routine up to its first wait, with no further frame needed.
  EXPECT_EQ(runner.steps, (std::vector<int>{1}));
  Frames(1);
  EXPECT_EQ(runner.steps, (std::vector<int>{1, 2}));
  Frames(3);
  EXPECT_EQ(runner.steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(scene->Routines().Count(), 0u);
}

TEST_F(Routines, WaitForSecondsFollowsTheTimeScale) {
  Time::SetTimeScale(0.5f);
  runner.StartRoutine(runner.Seconds(1.0f));
  Frames(119, 1.0f / 60);  // 119 frames of real time = 0.99 s of game time at half speed
  EXPECT_EQ(runner.steps.size(), 1u);
  Frames(2, 1.0f / 60);
  ASSERT_EQ(runner.steps.size(), 2u);
  // The 120th frame brings game time to 120 / 60 * 0.5 = 1 s. Two frames were run for margin, but
  // the recorded number shows that the wait ended on the first.
  EXPECT_EQ(runner.steps[1], 120);

  Time::SetTimeScale(0);
  runner.steps.clear();
  runner.StartRoutine(runner.Seconds(0.1f));
  Frames(100);
  EXPECT_EQ(runner.steps.size(), 1u);  // stands still at time scale 0
}

TEST_F(Routines, RealtimeWaitIgnoresTheTimeScaleAndWaitUntilPolls) {
  Time::SetTimeScale(0);
  runner.StartRoutine(runner.Realtime(0.5f));
  // 29 frames are about 0.483 s, just short of the wait; the 30th reaches 0.5 s.
  Frames(29, 1.0f / 60);
  EXPECT_TRUE(runner.steps.empty());
  Frames(2, 1.0f / 60);
  EXPECT_EQ(runner.steps, (std::vector<int>{30}));

  bool flag = false;
  runner.steps.clear();
  runner.StartRoutine(runner.Until(&flag));
  Frames(3);
  EXPECT_TRUE(runner.steps.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(runner.steps.size(), 1u);
}

TEST_F(Routines, StoppedByHandleByDeactivationAndByDestruction) {
  auto h = runner.StartRoutine(runner.Frames());
  EXPECT_TRUE(h.IsRunning());
  h.Stop();
  Frames(3);
  // Only the step run by StartRoutine itself was recorded.
  EXPECT_EQ(runner.steps.size(), 1u);
  EXPECT_FALSE(h.IsRunning());

  runner.steps.clear();
  runner.StartRoutine(runner.DeactivatesItself());
  Frames(1);
  // Activating the object again does not bring back the routine that its deactivation ended.
  runner.GetGameObject().SetActive(true);
  Frames(3);
  EXPECT_EQ(runner.steps, (std::vector<int>{1}));  // the step that deactivated ran to its wait

  runner.steps.clear();
  runner.StartRoutine(runner.Frames());
  scene->Destroy(runner.GetGameObject());
  Frames(3);
  // Only the scene is asked from here on, because runner now refers to a destroyed component.
  EXPECT_EQ(scene->Routines().Count(), 0u);
}

TEST_F(Routines, AThrowEndsTheRoutineAndIsLogged) {
  LogCapture log;
  runner.StartRoutine(runner.Throws());
  // The throw comes in the first frame; the second shows that the routine is not resumed and
  // logged again.
  Frames(2);
  EXPECT_EQ(log.Count(LogLevel::Error, "routine broke"), 1);
  EXPECT_EQ(scene->Routines().Count(), 0u);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  runner.GetGameObject().SetActive(false);
  EXPECT_THROW(runner.StartRoutine(runner.Frames()), Error);
}
