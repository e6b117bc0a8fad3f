#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/track/QuatLanes.h"

using engine::quat;
using engine::track::QuatLanes;

namespace {

// Equal to the bit, so that a -0 against a +0 or a different NaN counts as a difference.
bool SameBits(quat a, quat b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::vector<quat> Quaternions() {
  // Signed zeros, where an exact rewrite of a subtraction is easiest to get wrong; a huge and a
  // tiny part; unit and unnormalised ones.
  std::vector<quat> qs{{1, 0, 0, 0},       {-0.0f, 0.0f, -0.0f, 0.0f}, {0.0f, -0.0f, 0.0f, -0.0f},
                       {-1, -0.0f, 0, -0.0f}, {1e30f, -1e-30f, 3, -2},  {0.5f, 0.5f, -0.5f, 0.5f},
                       {3e38f, 1, 0, -0.0f},  {0.7071068f, 0, 0.7071068f, -0.0f}};
  std::mt19937 random(11);
  std::uniform_real_distribution<float> part(-2, 2);
  for (int i = 0; i < 2000; ++i) qs.emplace_back(part(random), part(random), part(random), part(random));
  return qs;
}

// The lanes give glm's own results for the products, dots and blends the crowd's turn is made of.
TEST(QuatLanes, AreGlmsOperationsToTheBit) {
  const std::vector<quat> qs = Quaternions();
  for (size_t i = 0; i < qs.size(); ++i) {
    const quat p = qs[i], q = qs[(i * 7 + 3) % qs.size()];
    const QuatLanes lanes = engine::track::LanesOf(q);
    EXPECT_TRUE(SameBits(engine::track::QuatOf(engine::track::LeftProduct(p)(lanes)), p * q)) << i;
    const float dot = engine::track::Dot(engine::track::LanesOf(p), lanes), glmDot = glm::dot(p, q);
    EXPECT_TRUE(std::memcmp(&dot, &glmDot, sizeof dot) == 0) << i;
    const float u = static_cast<float>(i % 17) / 16;
    const QuatLanes blend = engine::track::LanesOf(p) * engine::track::Splat(1 - u) + lanes * engine::track::Splat(u);
    EXPECT_TRUE(SameBits(engine::track::QuatOf(blend), p * (1 - u) + q * u)) << i;
  }
}

}  // namespace
