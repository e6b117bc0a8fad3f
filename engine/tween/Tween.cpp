/*
 * Setters that write straight into the state shared by all copies of a handle, after checking that
 * there is one, and return the handle for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Errors.h"

namespace engine::tween {

TweenState& Tween::Checked() const {
  if (!state_) throw MissingReferenceError("The tween handle is empty.");
  return *state_;
}

Tween& Tween::SetEase(Ease ease) {
  Checked().ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  Checked().delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  TweenState& s = Checked();
  // Any negative count is stored as -1; others are at least 1, so the last cycle's index, loops_ -
  // 1, cannot fall below 0.
  s.loops_ = count < 0 ? -1 : std::max(1, count);
  s.loopType_ = type;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  Checked().target_ = target;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Checked().onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Checked().onUpdate_ = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (state_) state_->Kill();
}

}  // namespace engine::tween
