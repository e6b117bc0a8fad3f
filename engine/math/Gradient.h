/*
 * Samples a colour from keys that the constructor sorts by time and nothing changes afterwards,
 * which lets Evaluate find the neighbours of a time by binary search. Keys at equal times keep the
 * order they were given in.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "engine/math/Math.h"

namespace engine::math {

struct GradientKey {
  float time = 0;
  Color color;
  bool operator==(const GradientKey&) const = default;
};

// Colours along [0, 1]: blended linearly between neighbouring keys, the nearest key's colour
// outside them, white without keys.
class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
  }

  const std::vector<GradientKey>& Keys() const { return keys_; }

  Color Evaluate(float t) const {
    if (keys_.empty()) return Color();
    // Negated so that a NaN takes the first key's colour.
    if (!(t > keys_.front().time)) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float x, const GradientKey& k) { return x < k.time; });
    const GradientKey& a = *(next - 1);
    const GradientKey& b = *next;
    // The checks above ensure a.time <= t < b.time, so the divisor is positive: keys at 0.2 and
    // 0.6 blend a quarter of the way at 0.3.
    return Lerp(a.color, b.color, (t - a.time) / (b.time - a.time));
  }

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientKey> keys_;
};

}  // namespace engine::math
