#pragma once
// A scene with fixed-step frames, fresh clocks, a seeded random source and in-memory stored
// settings, so every test is repeatable.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace testing_support {

class SceneFixture : public ::testing::Test {
 protected:
  static constexpr float Step = 1.0f / 60.0f;

  SceneFixture() {
    engine::Time::Reset();
    engine::Random::Seed(12345);
    engine::Prefs::Open({});
    scene = std::make_unique<engine::Scene>();
  }
  ~SceneFixture() override { scene.reset(); }

  void Frames(int n, float dt = Step) {
    for (int i = 0; i < n; ++i) scene->Step(dt);
  }
  // Steps until `seconds` of real time have passed at the fixed step.
  void Seconds(float seconds, float dt = Step) {
    const float end = engine::Time::RealTime() + seconds - dt * 0.5f;
    while (engine::Time::RealTime() < end) scene->Step(dt);
  }

  std::unique_ptr<engine::Scene> scene;
};

}  // namespace testing_support
