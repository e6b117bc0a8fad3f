#pragma once
#include <functional>
#include <memory>

#include "engine/math/Math.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

// A position going straight to its end in x and z while y makes `jumps` parabolic hops of
// height `power` on top of a straight drift to the end's y. The ease warps the whole timeline.
class JumpTween final : public TweenState {
 public:
  JumpTween(std::function<vec3()> getter, std::function<void(vec3)> setter, vec3 end, float power,
            int jumps, float duration, std::shared_ptr<LifeState> life);

 private:
  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override;

  std::function<vec3()> getter_;
  std::function<void(vec3)> setter_;
  vec3 start_{0};
  vec3 end_;
  float power_;
  int jumps_;
};

}  // namespace engine::tween
