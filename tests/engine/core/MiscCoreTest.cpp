/*
 * Checks three small parts of the engine: random numbers, rotation and interpolation maths, and
 * pointer input. Random and Input keep their state in the class and not in an object, so the tests
 * seed or reset them before relying on a result.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

using namespace engine;

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirEnds) {
  Random::Seed(7);
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 5; ++i) first.push_back(Random::NextU32());
  Random::Seed(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::NextU32(), first[static_cast<size_t>(i)]);

  std::map<int, int> seen;
  // With three possible values, 3000 draws make it practically impossible to miss one.
  for (int i = 0; i < 3000; ++i) ++seen[Random::Range(0, 3)];
  EXPECT_EQ(seen.size(), 3u);  // 3 never comes out
  // An empty range gives its start back.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(0, 1), 0);
  for (int i = 0; i < 1000; ++i) {
    const float f = Random::Range(-2.0f, 2.0f);
    EXPECT_GE(f, -2.0f);
    // Unlike the integer range, the float range may return its upper end.
    EXPECT_LE(f, 2.0f);
    EXPECT_NEAR(glm::length(Random::OnUnitSphere()), 1.0f, 1e-5f);
  }
}

TEST(Math, EulerRoundTripAndAxisConventions) {
  // A positive rotation about x points the nose down; about z tilts up towards -x.
  const vec3 f = math::EulerToQuat({30, 0, 0}) * math::Forward;
  // Turning forward by 30 degrees lowers it by sin 30, which is 0.5.
  EXPECT_NEAR(f.y, -0.5f, 1e-5f);
  const vec3 u = math::EulerToQuat({0, 0, 90}) * math::Up;
  EXPECT_NEAR(u.x, -1.0f, 1e-5f);
  for (vec3 e : {vec3(10, 20, 30), vec3(350, 90, 5), vec3(45, 200, 300)}) {
    const quat q = math::EulerToQuat(e);
    const quat back = math::EulerToQuat(math::QuatToEuler(q));
    // The rotations are compared, not the angles, as different angles can describe the same
    // rotation. The absolute value is needed because q and -q are also the same rotation, with a
    // dot product of -1.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << " " << e.y << " " << e.z;
  }
  const quat look = math::LookRotation({1, 0, 0});
  EXPECT_NEAR(glm::distance(look * math::Forward, vec3(1, 0, 0)), 0, 1e-5f);
  // The factor is clamped to 0..1, so 2 gives the end value and -1 the start.
  EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_FLOAT_EQ(math::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
}

#include "engine/core/Input.h"

TEST(Input, DownHeldUpAcrossFrames) {
  Input::Reset();
  Input::BeginFrame();
  Input::Press({10, 20});
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  // A new frame drops the down mark but keeps the pointer held.
  Input::BeginFrame();
  Input::Move({30, 20});
  EXPECT_FALSE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerHeld());
  EXPECT_EQ(Input::PointerPosition(), vec2(30, 20));
  Input::BeginFrame();
  Input::Release({30, 20});
  EXPECT_TRUE(Input::PointerUp());
  EXPECT_FALSE(Input::PointerHeld());
  Input::BeginFrame();
  EXPECT_FALSE(Input::PointerHeld());
  EXPECT_FALSE(Input::PointerUp());
  // A tap inside one frame is both a press and a release.
  Input::Press({1, 1});
  // No BeginFrame comes between the two calls, so both marks are still set when read.
  Input::Release({1, 1});
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_TRUE(Input::PointerUp());
  // Leaves no press or release behind for whatever uses Input next.
  Input::Reset();
}
