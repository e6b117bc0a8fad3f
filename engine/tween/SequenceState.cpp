#include "engine/tween/SequenceState.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Guard.h"

namespace engine::tween {

SequenceState::SequenceState() : TweenState(0) { ease_ = Ease::Linear; }

void SequenceState::Place(Part part) {
  // A playing sequence has laid out its timeline; a nested one belongs to its parent's, and
  // refusing both also rules out a sequence that contains itself.
  if (IsStarted() || InSequence())
    throw Error("A sequence cannot change once it has started or joined another sequence.");
  if (part.at < 0) part.at = 0;
  const double end = part.at + (part.tween ? part.tween->Length() : 0.0);
  duration_ = std::max(duration_, static_cast<float>(end));
  const auto after = std::upper_bound(parts_.begin(), parts_.end(), part.at,
                                      [](double at, const Part& p) { return at < p.at; });
  parts_.insert(after, std::move(part));
}

void SequenceState::Insert(double time, const std::shared_ptr<TweenState>& part) {
  if (!part) throw Error("A sequence cannot hold an empty tween.");
  if (part.get() == this) throw Error("A sequence cannot hold itself.");
  if (part->InSequence()) throw Error("The tween is already part of a sequence.");
  if (part->IsStarted()) throw Error("A tween that has started cannot join a sequence.");
  if (part->IsEndless()) throw Error("An endless tween cannot be part of a sequence.");
  Place({time, part, nullptr});
  part->JoinSequence();
}

void SequenceState::InsertCallback(double time, std::function<void()> callback) {
  Place({time, nullptr, std::move(callback)});
}

void SequenceState::AppendInterval(float seconds) {
  if (IsStarted() || InSequence())
    throw Error("A sequence cannot change once it has started or joined another sequence.");
  duration_ += std::max(0.0f, seconds);
}

void SequenceState::Apply(float progress) {
  const double to = std::clamp(static_cast<double>(progress), 0.0, 1.0) * duration_;
  if (to >= position_)
    MoveForward(position_, to);
  else
    MoveBack(position_, to);
  position_ = to;
}

// A tween part covers [at, at + length]; a callback runs when the playhead passes its time.
void SequenceState::MoveForward(double from, double to) {
  for (size_t i = 0; i < parts_.size() && !IsKilled(); ++i) {
    Part& p = parts_[i];
    if (p.at > to) break;
    if (!p.tween) {
      if (p.at > from && p.callback) Guarded(p.callback);
      continue;
    }
    const double end = p.at + p.tween->Length();
    if (from >= end) continue;
    p.tween->GoTo(std::min(to, end) - p.at);
  }
}

void SequenceState::MoveBack(double from, double to) {
  for (size_t i = parts_.size(); i-- > 0 && !IsKilled();) {
    Part& p = parts_[i];
    if (p.at >= from) continue;
    if (!p.tween) {
      if (p.at >= to && p.callback) Guarded(p.callback);
      continue;
    }
    if (to >= p.at + p.tween->Length()) continue;
    p.tween->GoTo(std::max(to - p.at, 0.0));
  }
}

void SequenceState::CycleChanged(bool forward) {
  if (Loop() != LoopType::Restart) return;  // a yoyo turns round where it stands
  if (!forward) {
    position_ = duration_;
    return;
  }
  // Back to the start for the next round, the earliest part last so its start value wins.
  for (size_t i = parts_.size(); i-- > 0;)
    if (parts_[i].tween && parts_[i].tween->IsStarted()) parts_[i].tween->GoTo(0);
  position_ = -1;
}

void SequenceState::Release() {
  TweenState::Release();
  for (auto& p : parts_)
    if (p.tween) p.tween->Release();
  parts_.clear();
}

}  // namespace engine::tween
