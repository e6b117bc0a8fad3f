/*
 * Carries a vector in a straight line from its start to its end and lifts y along one parabola per
 * hop.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/tween/Interpolate.h"

namespace engine::tween {

JumpTween::JumpTween(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 end,
                     float power, int jumps, float duration, std::shared_ptr<LifeState> life)
    : TweenState(duration, std::move(life)),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      end_(end),
      power_(power),
      jumps_(std::max(1, jumps)) {
  if (!getter_ || !setter_) throw Error("A tween needs both a getter and a setter.");
}

void JumpTween::Apply(float progress) {
  vec3 p = Interpolate(start_, end_, progress);
  const float hops = progress * static_cast<float>(jumps_);
  // The fraction of the current hop: with 2 jumps, progress 0.75 gives hops 1.5 and u 0.5, where y
  // gains the full power.
  const float u = hops - std::floor(hops);
  p.y += power_ * 4 * u * (1 - u);
  setter_(p);
}

}  // namespace engine::tween
