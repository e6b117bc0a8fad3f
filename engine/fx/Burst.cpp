/*
 * Clamps counts while they are still wide, before the 16-bit cast: 70000 becomes 65535 and -5
 * becomes 0.
 */
#include "engine/fx/Burst.h"

#include <algorithm>

namespace engine::fx {

std::uint16_t Burst::Count(long long value) {
  return static_cast<std::uint16_t>(std::clamp(value, 0LL, MaxCount));
}

Burst Burst::At(float time, long long minCount, long long maxCount) {
  Burst b;
  b.time = time;
  b.minCount = Count(minCount);
  b.maxCount = Count(maxCount);
  return b;
}

}  // namespace engine::fx
