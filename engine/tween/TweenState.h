#pragma once
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

// What every tween shares: its timing, loops, target tag and callbacks. A subclass says what a
// progress means for it (a value, a jump, a punch, the parts of a sequence). Handles share it.
class TweenState {
 public:
  // `life`, when given, is the animated object's: the tween stops quietly once it is gone.
  explicit TweenState(float duration, std::shared_ptr<LifeState> life = nullptr);
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // Places the tween `time` seconds after its beginning, delay included: reads its start values
  // when it first passes its delay, applies its value, then runs its update and completion
  // callbacks.
  void GoTo(double time);
  void Advance(double deltaTime) { GoTo(elapsed_ + deltaTime); }
  void Kill() { killed_ = true; }
  // Drops the callbacks, so that a handle captured by one of them cannot keep this alive.
  virtual void Release();

  // Seconds from the beginning to the end, delay and loops included; infinite when endless.
  double Length() const;
  bool IsEndless() const { return loops_ < 0; }
  bool IsStarted() const { return started_; }
  bool IsComplete() const { return complete_; }
  bool IsKilled() const { return killed_; }
  bool IsRunning() const { return !killed_ && !complete_ && (!life_ || life_->alive); }
  const void* Target() const { return target_; }
  bool InSequence() const { return inSequence_; }
  void JoinSequence() { inSequence_ = true; }

 protected:
  virtual void Begin() {}
  // `progress` is the eased share of the current cycle: 0 at the start value, 1 at the end.
  virtual void Apply(float progress) = 0;
  // A new cycle of a looping tween begins (forward) or a sequence moved back into an earlier one.
  virtual void CycleChanged(bool /*forward*/) {}
  LoopType Loop() const { return loopType_; }

  float duration_;
  Ease ease_ = Ease::OutQuad;
  bool ignoresEase_ = false;

 private:
  friend class Tween;
  void ShowCycle(double cycle, double position);
  static void Run(std::function<void()>& callback);

  float delay_ = 0;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  const void* target_ = nullptr;
  std::shared_ptr<LifeState> life_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  double elapsed_ = 0;
  double cycle_ = 0;  // a double: an endless short tween may count more cycles than an int holds
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
};

}  // namespace engine::tween
