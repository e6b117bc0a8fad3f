/*
 * Draws integers, floats and random points from one shared 64-bit state that NextU32 advances, so
 * the order of calls after Seed decides what each caller gets.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  // The increment has to be odd for the state to run through its full period.
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += 0x853c49e6748fea9bULL + seed;
  NextU32();
}

std::uint32_t Random::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // The mask turns a shift of 32, undefined when rot is 0, into 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Taken in 64 bits because max - min can overflow int. A span of 6 gives a limit of 4294967292,
  // a multiple of 6.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t r;
  do r = NextU32();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

vec3 Random::OnUnitSphere() {
  const float z = Range(-1.0f, 1.0f);
  const float a = Range(0.0f, 6.2831853f);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

vec3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

vec2 Random::InsideUnitCircle() {
  const float a = Range(0.0f, 6.2831853f);
  // Area grows with the square of the radius, so a draw of 0.25 maps to 0.5.
  const float r = std::sqrt(Value());
  return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace engine
