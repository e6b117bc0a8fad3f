/*
 * Chained building calls that pass each part to the shared sequence state; an empty handle throws
 * before anything is added.
 */
#include "engine/tween/Sequence.h"

namespace engine::tween {

Sequence& Sequence::Append(const Tween& tween) {
  SequenceState& s = Parts();
  s.Insert(s.End(), tween.State());
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  Parts().Insert(time, tween.State());
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // A callback has no length, so a tween appended next starts at the same time.
  SequenceState& s = Parts();
  s.InsertCallback(s.End(), std::move(callback));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  Parts().AppendInterval(seconds);
  return *this;
}

}  // namespace engine::tween
