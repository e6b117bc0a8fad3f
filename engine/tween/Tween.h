#pragma once
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine::tween {

// A cheap handle to a running tween; copies share it. The setters chain:
//   tween::LocalMoveTo(t, p, 0.5f).SetEase(Ease::InQuad).OnComplete([] { ... });
// A default-made handle is empty: its setters throw, Kill does nothing and it reads inactive.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // A negative count loops for ever; 0 plays once, as 1 does.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Any object may be the tag; Kill(target) then stops this tween.
  Tween& SetTarget(const void* target);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  // Stops where it stands: no jump to the end, no completion callback.
  void Kill();
  bool IsActive() const { return state_ && state_->IsRunning(); }
  bool IsComplete() const { return state_ && state_->IsComplete(); }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<TweenState>& State() const { return state_; }

 protected:
  TweenState& Checked() const;

  std::shared_ptr<TweenState> state_;
};

}  // namespace engine::tween
