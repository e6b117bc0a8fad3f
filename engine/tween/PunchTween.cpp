/*
 * Lays out a table of offsets once, in the constructor: the punch, then swings of shrinking reach
 * to either side of zero, then zero. Each step finds the segment holding the progress, eases from
 * the previous offset to its own and writes the start value plus the result. The table never
 * depends on the start value, which is read only when the tween begins.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {
namespace {

// More swings than this cannot be told apart at any frame rate; the cap also keeps a huge
// vibrato from asking for an absurd table.
constexpr float MaxSegments = 1000;

vec3 ClampLength(vec3 v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength ? v * (std::max(maxLength, 0.0f) / length) : v;
}

// At least two segments, one out to the punch and one back; a vibrato of 10 over 0.5 seconds gives
// 5.
int SegmentCount(int vibrato, float duration) {
  const float wanted = std::floor(static_cast<float>(vibrato) * duration);
  return wanted >= 2 ? static_cast<int>(std::min(wanted, MaxSegments)) : 2;
}

}  // namespace

PunchTween::PunchTween(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 punch,
                       float duration, int vibrato, float elasticity, std::shared_ptr<LifeState> life)
    : TweenState(duration, std::move(life)), getter_(std::move(getter)), setter_(std::move(setter)) {
  if (!getter_ || !setter_) throw Error("A tween needs both a getter and a setter.");
  // Apply eases within each segment, so progress has to arrive as the plain share of time.
  ignoresEase_ = true;
  const int n = SegmentCount(vibrato, duration);
  const float strength = glm::length(punch);
  const float bounce = math::Clamp01(elasticity);
  // Segment i lasts (i + 1) shares of 1 + 2 + ... + n: the swings slow down as they shrink.
  const float shares = static_cast<float>(n) * static_cast<float>(n + 1) / 2;
  float reach = strength;
  float elapsedShares = 0;
  segments_.reserve(static_cast<size_t>(n));
  // With n = 4, a punch of length 4 and elasticity 0.5, the segments end at 0.1, 0.3, 0.6 and 1
  // with offsets of 4, -1.5, 2 and 0 along the punch.
  for (int i = 0; i < n; ++i) {
    elapsedShares += static_cast<float>(i + 1);
    vec3 target{0};
    if (i == 0)
      target = punch;
    else if (i == n - 1)
      target = vec3(0);
    else if (i % 2 == 1)
      target = -ClampLength(punch, reach * bounce);
    else
      target = ClampLength(punch, reach);
    segments_.push_back({elapsedShares / shares, target});
    reach -= strength / static_cast<float>(n);
  }
}

void PunchTween::Apply(float progress) {
  // The first segment that ends at or after progress; the min below keeps the index in range for a
  // progress past the last end.
  const auto it = std::lower_bound(segments_.begin(), segments_.end(), progress,
                                   [](const Segment& s, float p) { return s.end < p; });
  const size_t i = std::min(static_cast<size_t>(it - segments_.begin()), segments_.size() - 1);
  const float from = i == 0 ? 0.0f : segments_[i - 1].end;
  const vec3 fromTarget = i == 0 ? vec3(0) : segments_[i - 1].target;
  const float span = segments_[i].end - from;
  const float local = span > 0 ? math::Clamp01((progress - from) / span) : 1.0f;
  setter_(start_ + Interpolate(fromTarget, segments_[i].target, Evaluate(Ease::OutQuad, local)));
}

}  // namespace engine::tween
