#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

// Shakes a vector away from its start value and back: first out to the punch, then back and
// forth with a shrinking reach, ending exactly at the start. Ignores any ease set on it.
class PunchTween final : public TweenState {
 public:
  // `vibrato` sets the number of swings per second; `elasticity` (clamped to [0, 1]) how far the
  // backward swings reach.
  PunchTween(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 punch,
             float duration, int vibrato, float elasticity, std::shared_ptr<LifeState> life);

 private:
  struct Segment {
    float end;      // share of the duration at which the segment ends
    vec3 target;    // offset from the start value reached at its end
  };
  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override;

  std::function<vec3()> getter_;
  std::function<void(vec3)> setter_;
  std::vector<Segment> segments_;
  vec3 start_{0};
};

}  // namespace engine::tween
