#pragma once
#include <cstdint>

namespace engine::fx {

// A number of particles emitted at once, `time` seconds into each cycle of the effect, repeated
// `cycles` times `interval` seconds apart. Counts are 16-bit.
struct Burst {
  static constexpr long long MaxCount = 65535;

  float time = 0;
  std::uint16_t minCount = 30;
  std::uint16_t maxCount = 30;
  int cycles = 1;
  float interval = 0.01f;

  // A count clamped into [0, MaxCount], so a computed count can never wrap around.
  static std::uint16_t Count(long long value);
  static Burst At(float time, long long minCount, long long maxCount);
};

}  // namespace engine::fx
