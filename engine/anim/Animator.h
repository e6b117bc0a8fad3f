#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorClock.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/BitCast.h"
#include "engine/core/Component.h"

namespace engine::anim {

// Plays an AnimatorController on its object: one current state with the time spent in it,
// triggers that stay set until a transition consumes them, and float parameters. It moves
// through the controller's transitions in its Update, on game time, at most one transition a
// frame. The renderer poses the model from State(), StateTime() and GetFloat().
class Animator : public Component {
 public:
  static void Reflect(data::TypeBuilder<Animator>& b);

  // The id of a state, trigger or parameter name: 32-bit FNV-1a of its UTF-8 bytes, so the
  // same name gives the same id in every run and every build.
  static constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 16777619u;
    }
    return BitCast<int>(hash);
  }

  const AnimatorController* Controller() const { return _controller; }
  // Enters the controller's default state with no trigger set and every float parameter at 0.
  void SetController(const AnimatorController* controller);

  // Switches to the state at once and restarts its time, also when it is the current state.
  void Play(int stateId);
  void SetTrigger(int id);
  void ResetTrigger(int id);
  bool IsTriggerSet(int id) const;
  void SetFloat(int id, float value);
  // 0 for an id that names no float parameter of the controller.
  float GetFloat(int id) const;
  // Scales how fast state time runs; 1 is game time.
  float Speed() const { return clock_->speed; }
  void SetSpeed(float speed) { clock_->speed = speed; }

  // The current state; null without a controller or when it has no states.
  const AnimatorState* State() const;
  // Id of the current state; 0 when there is none.
  int StateId() const;
  // Name of the current state; empty when there is none.
  const std::string& StateName() const;
  // Seconds of game time, times the speed, since the current state was entered.
  float StateTime() const { return clock_->time; }

  // While a crowd lists the animator's human, the crowd keeps the animator's clock in an array
  // of its own, runs the plain frames there and advances the animator only when its clock says
  // so; the scene does not call its Update. Listing moves the clock to `clock`, unlisting moves
  // it back; when the crowd's array moves, the crowd tells where the clock now is.
  void ListInCrowd(AnimatorClock& clock) {
    clock = *clock_;
    clock_ = &clock;
    SetDrivenElsewhere(true);
  }
  void ClockMoved(AnimatorClock& clock) { clock_ = &clock; }
  void UnlistFromCrowd() {
    own_ = *clock_;
    clock_ = &own_;
    SetDrivenElsewhere(false);
  }
  // Whether it takes part in this frame: live and past its Start.
  bool Ready() const { return Running(); }
  // One frame of dt seconds of game time when it is Ready: the state's time runs on, then at
  // most one transition; otherwise nothing. A running crowd's frame has no trigger and no end in
  // sight: that case is its clock's alone, so a crowd need not ask Ready first.
  void Advance(float dt) {
    if (!clock_->Tick(dt)) Reach(clock_->After(dt));
  }

  void Start() override { Rearm(); }
  void OnEnable() override { Rearm(); }
  void Update() override;
  void OnDisable() override { Rearm(); }

 private:
  void Reach(float time);
  void TakeTransition();
  void Enter(int state, float time);
  void Rearm();
  std::string Where() const;

  // Its own clock, or the crowd's slot for it while a crowd lists it. A clock runs until the
  // current state's endsAt_.
  AnimatorClock own_;
  AnimatorClock* clock_ = &own_;
  int state_ = -1;
  // The current state's duration when it ends by itself, else infinity: no exit before it.
  float endsAt_ = 0;
  const AnimatorController* _controller = nullptr;
  std::vector<int> triggers_;
  std::vector<float> floats_;  // in the controller's parameter order
};

}  // namespace engine::anim
