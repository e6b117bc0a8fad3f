/*
 * Checks the effect that hides a level change: a plate held in front of the main camera with a
 * hole that shrinks to nothing and grows back. Placement and size are compared for several fields
 * of view. The timing tests step through one transition and look at the scale of the hole and at
 * the moment the callback runs.
 */
#include <cmath>

#include "LevelFlowFixture.h"
#include "LevelTransitionEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/Time.h"

namespace level_flow_test {
namespace {

class Transition : public LevelFlowFixture {
 protected:
  Transition() { Load({MainCameraAndTransition()}); }
  engine::Transform& Effect() { return LevelTransitionEffect::Default()->GetTransform(); }
  engine::Transform& Hole() { return Effect().GetChild(1); }
};

TEST_F(Transition, SitsJustInFrontOfTheMainCameraSizedByHalfTheFieldOfViewInRadians) {
  // In degrees the tangent would give −0.51 at 60 and flip sign between 59 and 61.
  struct Case {
    // The scale is 0.08 times the tangent of half the angle: at 90 degrees tan 45 is 1, which
    // gives 0.08, and at 60 tan 30 is 0.57735, which gives 0.046188.
    float fov, scale;
  } cases[] = {{60, 0.0461880f}, {59, 0.0452618f}, {61, 0.0471236f}, {90, 0.08f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fov);
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    Load({MainCameraAndTransition()});
    engine::camera::Camera& camera = Get<engine::camera::Camera>("MainCamera");
    camera.SetFieldOfView(c.fov);
    // The frame comes after the new field of view is set, so that the effect can follow it.
    Frames(1);
    const engine::Transform& eye = camera.GetTransform();
    EXPECT_EQ(Effect().Parent(), &eye);
    const engine::vec3 expected = eye.Position() + eye.Forward() * 0.31f;
    EXPECT_NEAR(glm::distance(Effect().Position(), expected), 0, 1e-5f);
    EXPECT_NEAR(glm::angle(Effect().LocalRotation()), 0, 1e-5f);
    EXPECT_NEAR(Effect().LocalScale().x, c.scale, 1e-6f);
    EXPECT_EQ(Effect().LocalScale(), engine::vec3(Effect().LocalScale().x));
  }
}

TEST_F(Transition, TheCallbackRunsWithTheViewClosedAndTheHoleIsOpenAgainOneSecondAfterTheStart) {
  Frames(1);
  const float begin = engine::Time::GameTime();
  // The value -1 stands for "not called yet", which the check at 0.45 seconds relies on.
  float scaleSeen = -1, calledAt = -1;
  LevelTransitionEffect::Default()->DoTransition([&] {
    scaleSeen = Hole().LocalScale().x;
    calledAt = engine::Time::GameTime() - begin;
  });
  Seconds(0.45f);
  EXPECT_LT(calledAt, 0);
  EXPECT_GT(Hole().LocalScale().x, 0);
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(scaleSeen, 0);
  // The callback can only run on a frame, so it may be off by one frame of 1/60 second.
  EXPECT_NEAR(calledAt, 0.5f, 1.0f / 60);
  // The steps add up to 0.95 seconds here, with the hole not fully open, and to exactly one second
  // at the last check.
  Seconds(0.4f);
  EXPECT_LT(Hole().LocalScale().x, 1);
  Seconds(0.05f);
  EXPECT_FLOAT_EQ(Hole().LocalScale().x, 1);
}

TEST_F(Transition, WithoutACallbackItStillClosesAndOpens) {
  Frames(1);
  LevelTransitionEffect::Default()->DoTransition(nullptr);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(Hole().LocalScale().x, 0);
  Seconds(0.55f);
  EXPECT_FLOAT_EQ(Hole().LocalScale().x, 1);
}

}  // namespace
}  // namespace level_flow_test
