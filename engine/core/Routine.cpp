/*
 * Runs coroutines piece by piece, at most one piece per Step. A co_await stores its kind of wait,
 * its deadline or condition and the current frame in the promise; Ready reads these back and
 * Resume runs the routine to its next suspension. Stopping or finishing only sets a flag in the
 * shared RoutineState. Compact later destroys the coroutine and removes its entry, and it is held
 * back while Step walks the list.
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait::GameTime;
  // The deadline is absolute: a wait of 0.5 begun at 10.0 ends in the first Step at or after 10.5.
  until = Time::GameTimePrecise() + w.seconds;
  frame = Time::FrameCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Wait::RealTime;
  until = Time::RealTimePrecise() + w.seconds;
  frame = Time::FrameCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Wait::None;
  frame = Time::FrameCount();
  return {};
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  wait = Wait::Until;
  condition = std::move(w.condition);
  frame = Time::FrameCount();
  return {};
}

void RoutineHandle::Stop() {
  // Once the entry is gone the weak pointer no longer locks and the call does nothing.
  if (auto s = state_.lock()) s->stopped = true;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!owner.GetGameObject().ActiveInHierarchy())
    throw Error("Coroutine couldn't be started because the the game object '" +
                owner.GetGameObject().Name() + "' is inactive!");
  // Release hands the coroutine over to the entry, so from here Compact or the scheduler's
  // destructor destroys it.
  Entry e{routine.Release(), &owner, std::make_shared<RoutineState>()};
  RoutineHandle handle(e.state);
  ++owner.routineCount_;
  entries_.push_back(e);
  // Resume by index: the first step may start further routines and grow the list.
  Resume(entries_.back());
  if (!stepping_) Compact();
  return handle;
}

bool RoutineScheduler::Ready(const Routine::promise_type& p) {
  // A wait begun in frame 7 is not ready before frame 8, even one of 0 seconds.
  if (Time::FrameCount() <= p.frame) return false;
  switch (p.wait) {
    case Routine::promise_type::Wait::None: return true;
    case Routine::promise_type::Wait::GameTime: return Time::GameTimePrecise() >= p.until;
    case Routine::promise_type::Wait::RealTime: return Time::RealTimePrecise() >= p.until;
    case Routine::promise_type::Wait::Until: return p.condition && p.condition();
  }
  return true;
}

void RoutineScheduler::Resume(Entry& entry) {
  // Copies: the list may reallocate while the routine runs.
  const auto state = entry.state;
  auto handle = entry.handle;
  state->running = true;
  handle.resume();
  state->running = false;
  auto& promise = handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& ex) {
      Log::Error(ex.what());
    } catch (...) {
      Log::Error("unknown exception in a routine");
    }
    state->done = true;
  }
  if (handle.done()) state->done = true;
}

void RoutineScheduler::Step() {
  stepping_ = true;
  // Routines started during this pass land beyond count and are first looked at in the next Step;
  // their opening piece has already run in Start.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.state->stopped || e.state->done) continue;
    bool ready = false;
    try {
      ready = Ready(e.handle.promise());
    } catch (const std::exception& ex) {
      Log::Error(ex.what());
      e.state->done = true;
    }
    if (ready) Resume(entries_[i]);
  }
  stepping_ = false;
  Compact();
}

void RoutineScheduler::StopAll(Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& e : entries_)
    if (e.owner == &owner) e.state->stopped = true;
  if (!stepping_) Compact();
}

void RoutineScheduler::Compact() {
  bool any = false;
  for (auto& e : entries_) {
    // A routine that stops itself is still executing, and destroying its coroutine then would be
    // undefined, so it stays listed until a later Compact.
    if (!(e.state->stopped || e.state->done) || e.state->running) continue;
    if (e.handle) e.handle.destroy();
    e.handle = nullptr;
    // The owner must still exist here. StopAll relies on this count to skip its search when it is
    // 0.
    --e.owner->routineCount_;
    any = true;
  }
  if (any) std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
