/*
 * Runs a one-shot particle effect in a test scene and checks how many particles its bursts make
 * and how long those live. Each test takes a new effect from Splash, gives it bursts before the
 * next frame runs, then advances the scene and reads the particles back.
 */
#include "engine/fx/ParticleEffect.h"

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::fx;

namespace {

class ParticleEffectTest : public testing_support::SceneFixture {
 protected:
  // A one-shot splash: no steady emission, only its bursts.
  ParticleEffect& Splash() {
    // The object stays dormant until every setting is in, so the effect wakes already configured.
    GameObject& go = scene->CreateDormantObject("Splash", nullptr);
    ParticleEffect& fx = go.AddComponent<ParticleEffect>();
    fx.SetRateOverTime(0);
    fx.SetLooping(false);
    fx.SetDuration(1);
    fx.SetStartLifetime({MinMaxMode::TwoConstants, 0, 0.5f, 0.75f});
    scene->WakeUp(go);
    return fx;
  }
};

TEST_F(ParticleEffectTest, BurstCountsLieBetweenTheirMinimumAndMaximum) {
  ParticleEffect& fixed = Splash();
  fixed.SetBursts({Burst::At(0, 30, 30)});
  Frames(1);
  EXPECT_EQ(fixed.ParticleCount(), 30u);

  for (int run = 0; run < 20; ++run) {
    ParticleEffect& ranged = Splash();
    ranged.SetBursts({Burst::At(0, 5, 8)});
    Frames(1);
    EXPECT_GE(ranged.ParticleCount(), 5u);
    EXPECT_LE(ranged.ParticleCount(), 8u);
    scene->Destroy(ranged.GetGameObject());
  }
}

TEST_F(ParticleEffectTest, AOneShotEffectFiresOnceAndItsParticlesLiveTheirStartLifetime) {
  ParticleEffect& fx = Splash();
  fx.SetBursts({Burst::At(0.25f, 40, 40)});
  Frames(10);  // before the burst
  EXPECT_EQ(fx.ParticleCount(), 0u);
  Frames(10);
  ASSERT_EQ(fx.ParticleCount(), 40u);
  for (const Particle& p : fx.Particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 0.75f);
  }
  Seconds(1);  // past the end of its cycle and of every particle's life
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_FALSE(fx.IsAlive());

  fx.Play();  // played again, it fires again
  // Half a second passes the burst at 0.25 s but stays below the shortest life of 0.5 s, so all 40
  // still count.
  Seconds(0.5f);
  EXPECT_EQ(fx.ParticleCount(), 40u);
}

}  // namespace
