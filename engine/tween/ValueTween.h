#pragma once
#include <functional>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/tween/Interpolate.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

// A value read through a getter when the tween starts and written through a setter on every
// update.
template <Tweenable T>
class ValueTween final : public TweenState {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
             std::shared_ptr<LifeState> life)
      : TweenState(duration, std::move(life)), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    if (!getter_ || !setter_) throw Error("A tween needs both a getter and a setter.");
  }

 private:
  void Begin() override { start_ = getter_(); }
  void Apply(float progress) override { setter_(Interpolate(start_, end_, progress)); }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine::tween
