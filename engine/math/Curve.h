#pragma once
#include <algorithm>
#include <vector>

namespace engine::math {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  bool operator==(const CurveKey&) const = default;
};

// A function of one variable drawn through keys: between two keys a cubic Hermite segment that
// leaves the first with its out-tangent and reaches the second with its in-tangent; before the
// first key and after the last one the nearest key's value. Without keys it reads 0.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  }

  const std::vector<CurveKey>& Keys() const { return keys_; }

  float Evaluate(float t) const {
    if (keys_.empty()) return 0;
    // Written so that a NaN lands on the first key instead of past the end.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                       [](float x, const CurveKey& k) { return x < k.time; });
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float dt = b.time - a.time;  // > 0: a.time <= t < b.time
    const float s = (t - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * dt * b.inTangent;
  }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine::math
