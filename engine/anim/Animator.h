#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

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
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // The current state; null without a controller or when it has no states.
  const AnimatorState* State() const;
  // Id of the current state; 0 when there is none.
  int StateId() const;
  // Name of the current state; empty when there is none.
  const std::string& StateName() const;
  // Seconds of game time, times the speed, since the current state was entered.
  float StateTime() const { return time_; }

  // Set while a crowd lists the animator's human: the crowd advances it in its own pass and the
  // scene does not call its Update.
  void SetAdvancedByCrowd(bool advanced) { SetDrivenElsewhere(advanced); }
  // Whether it takes part in this frame: live and past its Start.
  bool Ready() const { return Running(); }
  // One frame of dt seconds of game time when it is Ready: the state's time runs on, then at
  // most one transition; otherwise nothing. A running crowd's frame has no trigger and no end in
  // sight: that case reads and writes three neighbouring floats of the animator alone, so a crowd
  // need not ask Ready first, and it stays inline.
  void Advance(float dt) {
    const float time = time_ + dt * _speed;
    if (time < runsUntil_) {
      time_ = time;
      return;
    }
    Reach(time);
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

  // First what a frame of a running crowd reads.
  float time_ = 0;
  float _speed = 1;
  // Until then a frame only runs the clock: endsAt_; minus infinity while it is not Ready, a
  // trigger waits or there is no state.
  float runsUntil_ = -std::numeric_limits<float>::infinity();
  int state_ = -1;
  // The current state's duration when it ends by itself, else infinity: no exit before it.
  float endsAt_ = 0;
  const AnimatorController* _controller = nullptr;
  std::vector<int> triggers_;
  std::vector<float> floats_;  // in the controller's parameter order
};

}  // namespace engine::anim
