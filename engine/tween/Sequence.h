#pragma once
#include <functional>
#include <memory>

#include "engine/tween/SequenceState.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

// A handle to a sequence (tween::NewSequence()). Parts are added before it first plays; the
// tweens added are driven by the sequence from then on, not by the runner.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceState> state) : Tween(std::move(state)) {}

  // At the current end of the sequence.
  Sequence& Append(const Tween& tween);
  // At `time` seconds from the sequence's beginning.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& AppendInterval(float seconds);

 private:
  SequenceState& Parts() const { return static_cast<SequenceState&>(Checked()); }
};

}  // namespace engine::tween
