#pragma once
#include <cstdint>

namespace soundgen {

// PCG32: the same seed gives the same clips on every compiler and standard library, which
// the standard distributions do not promise.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : inc_((seed << 1u) | 1u) {
    NextU32();
    state_ += seed;
    NextU32();
  }

  std::uint32_t NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }

  // [0, 1)
  float Unit() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  float Range(float min, float max) { return min + (max - min) * Unit(); }
  // White noise sample in [-1, 1).
  float Noise() { return Unit() * 2 - 1; }
  // [0, count); 0 when count is not positive. The modulo bias is far below hearing.
  int Below(int count) { return count <= 0 ? 0 : static_cast<int>(NextU32() % static_cast<std::uint32_t>(count)); }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_;
};

}  // namespace soundgen
