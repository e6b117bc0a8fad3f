/*
 * Runs the state machine around one number, the time until which a frame only has to add to the
 * clock. Changes of state, of triggers or of the running status end in Rearm, which works that
 * number out again. When a frame reaches it, Advance calls Reach, which may take a transition and
 * Enter the next state. The code here reaches the clock through clock_, so it works alike whether
 * the animator or a crowd holds it.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::anim {

void Animator::SetController(const AnimatorController* controller) {
  _controller = controller;
  triggers_.clear();
  // One slot for each parameter, so the indexes FindFloatParameter returns fit this vector.
  floats_.assign(controller ? static_cast<size_t>(controller->FloatParameterCount()) : 0, 0.0f);
  Enter(controller ? controller->DefaultState() : -1, 0);
}

void Animator::Play(int stateId) {
  const int state = _controller ? _controller->FindState(stateId) : -1;
  if (state < 0) {
    Log::Warning(Where() + ": no state with id " + std::to_string(stateId));
    return;
  }
  Enter(state, 0);
}

void Animator::SetTrigger(int id) {
  // A trigger set twice is stored once, so a single transition uses it up.
  if (!IsTriggerSet(id)) triggers_.push_back(id);
  Rearm();
}

void Animator::ResetTrigger(int id) {
  std::erase(triggers_, id);
  Rearm();
}

bool Animator::IsTriggerSet(int id) const { return std::find(triggers_.begin(), triggers_.end(), id) != triggers_.end(); }

void Animator::SetFloat(int id, float value) {
  const int index = _controller ? _controller->FindFloatParameter(id) : -1;
  if (index < 0) {
    Log::Warning(Where() + ": no float parameter with id " + std::to_string(id));
    return;
  }
  At(floats_, index) = value;
}

float Animator::GetFloat(int id) const {
  const int index = _controller ? _controller->FindFloatParameter(id) : -1;
  return index < 0 ? 0.0f : At(floats_, index);
}

const AnimatorState* Animator::State() const { return state_ < 0 ? nullptr : &At(_controller->States(), state_); }

int Animator::StateId() const { return state_ < 0 ? 0 : _controller->StateId(state_); }

const std::string& Animator::StateName() const {
  static const std::string none;
  const AnimatorState* state = State();
  return state ? state->name : none;
}

void Animator::Update() {
  Advance(Time::DeltaTime());
}

void Animator::Reach(float time) {
  // Tick also refuses when the animator is not running or has no state; such a frame ends here
  // with the clock untouched.
  if (!Running() || state_ < 0) return;
  clock_->time = time;
  TakeTransition();
}

void Animator::TakeTransition() {
  const AnimatorController::Link* link = _controller->NextTransition(state_, clock_->time, triggers_);
  if (!link) return;
  // With a duration of 2 and the clock at 2.03, the next state starts at 0.03.
  if (link->exit) {
    // What ran past the end belongs to the next state, so the pose does not stall a frame.
    Enter(link->to, clock_->time - State()->duration);
  } else {
    ResetTrigger(link->trigger);
    Enter(link->to, 0);
  }
}

void Animator::Enter(int state, float time) {
  state_ = state;
  clock_->time = time;
  const AnimatorState* entered = State();
  // Infinity keeps a looping state on plain frames until a trigger is set.
  endsAt_ = !entered || entered->loop ? std::numeric_limits<float>::infinity() : entered->duration;
  Rearm();
}

// A trigger that no transition accepts holds the clock at minus infinity, so each frame goes
// through Reach until that trigger is reset or consumed.
void Animator::Rearm() {
  // The scene calls Start, OnEnable and OnDisable whenever Running changes.
  clock_->runsUntil = Running() && state_ >= 0 && triggers_.empty() ? endsAt_ : -std::numeric_limits<float>::infinity();
}

std::string Animator::Where() const { return "Animator on \"" + GetTransform().Path() + "\""; }

}  // namespace engine::anim
