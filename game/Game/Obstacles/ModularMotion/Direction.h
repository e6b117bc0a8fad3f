#pragma once
#include <limits>

namespace Game::Obstacles::ModularMotion {

// The opposite of an authored direction. The most negative integer has no opposite, so it
// turns into the largest one instead of overflowing.
constexpr int Opposite(int direction) {
  return direction == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -direction;
}

}  // namespace Game::Obstacles::ModularMotion
