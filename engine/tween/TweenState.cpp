#include "engine/tween/TweenState.h"

#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine::tween {

TweenState::TweenState(float duration, std::shared_ptr<LifeState> life)
    : duration_(duration), life_(std::move(life)) {}

void TweenState::GoTo(double time) {
  if (killed_) return;
  if (life_ && !life_->alive) {
    killed_ = true;
    return;
  }
  elapsed_ = time;
  if (time < delay_) {
    // Only a sequence moves a tween back before its delay; it shows its start again.
    if (!started_) return;
    complete_ = false;
    cycle_ = 0;
    ShowCycle(0, 0);
    Run(onUpdate_);
    return;
  }
  if (!started_) {
    started_ = true;
    Begin();
  }

  double cycle = 0;
  double position = 1;
  bool done = loops_ >= 0;
  if (duration_ > 0) {
    const double cycles = (time - delay_) / duration_;
    if (loops_ < 0 || cycles < loops_) {
      cycle = std::floor(cycles);
      position = cycles - cycle;
      done = false;
    } else {
      cycle = loops_ - 1;
    }
  }
  if (cycle != cycle_) {
    const bool forward = cycle > cycle_;
    // The cycle left behind ends first, so that the last parts of a looping sequence still run.
    if (forward) ShowCycle(cycle_, 1);
    cycle_ = cycle;
    CycleChanged(forward);
  }
  ShowCycle(cycle, position);
  Run(onUpdate_);

  if (!done) {
    complete_ = false;
    return;
  }
  if (complete_ || killed_) return;
  complete_ = true;
  Run(onComplete_);
}

void TweenState::ShowCycle(double cycle, double position) {
  const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
  const float t = static_cast<float>(backwards ? 1 - position : position);
  Apply(ignoresEase_ ? t : Evaluate(ease_, t));
}

void TweenState::Run(std::function<void()>& callback) {
  if (!callback) return;
  // Called from a local: the callback may set a new one on its own tween meanwhile.
  std::function<void()> running;
  running.swap(callback);
  Guarded(running);
  if (!callback) callback.swap(running);
}

void TweenState::Release() {
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
}

double TweenState::Length() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + (duration_ > 0 ? static_cast<double>(duration_) * loops_ : 0.0);
}

}  // namespace engine::tween
