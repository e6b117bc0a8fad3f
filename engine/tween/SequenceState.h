#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenState.h"

namespace engine::tween {

// Tweens and callbacks laid out on one timeline. The sequence drives its parts itself; its own
// ease (Linear unless set) warps the whole timeline, its loops replay or reverse it.
class SequenceState final : public TweenState {
 public:
  SequenceState();

  // Puts `part` at `time` seconds from the sequence's beginning; the end grows to cover it.
  void Insert(double time, const std::shared_ptr<TweenState>& part);
  void InsertCallback(double time, std::function<void()> callback);
  void AppendInterval(float seconds);
  double End() const { return duration_; }
  void Release() override;

 private:
  struct Part {
    double at;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
  };
  void Apply(float progress) override;
  void CycleChanged(bool forward) override;
  void Place(Part part);
  void MoveForward(double from, double to);
  void MoveBack(double from, double to);

  std::vector<Part> parts_;  // by start time; parts at the same time in the order added
  double position_ = -1;     // before the first update not even a part at time 0 has played
};

}  // namespace engine::tween
