#pragma once
#include "engine/core/Random.h"
#include "engine/math/Math.h"

namespace engine::fx {

enum class MinMaxMode { Constant, TwoConstants };

// A start value of a particle: one constant, or a fresh random value between two constants for
// every particle.
template <class T>
struct MinMax {
  MinMaxMode mode = MinMaxMode::Constant;
  T constant{};
  T constantMin{};
  T constantMax{};

  T Pick() const {
    if (mode == MinMaxMode::Constant) return constant;
    return math::Lerp(constantMin, constantMax, Random::Value());
  }
};

using MinMaxFloat = MinMax<float>;
// Two colours give a random blend of the two.
using MinMaxColor = MinMax<Color>;

}  // namespace engine::fx
