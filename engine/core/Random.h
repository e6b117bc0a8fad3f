#pragma once
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

// The seeded random source. The generator is our own (PCG32) so a seed gives the same
// sequence on every platform and standard library.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint32_t NextU32();
  // Integer in [min, max): max is excluded; returns min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max]: both ends included.
  static float Range(float min, float max);
  static float Value();  // [0, 1], both ends included
  static vec3 OnUnitSphere();
  static vec3 InsideUnitSphere();
  static vec2 InsideUnitCircle();

 private:
  static inline std::uint64_t state_ = 0x853c49e6748fea9bULL;
  static inline std::uint64_t inc_ = 0xda3e39cb94b95bdbULL;
};

}  // namespace engine
