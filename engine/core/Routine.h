#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// What a routine can wait for. Every wait lasts at least until the next frame's routine step.
struct WaitForSeconds {
  float seconds;  // game time: stands still at time scale 0
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine started on a component with Component::StartRoutine.
// Write routines as member functions returning Routine; a capturing lambda would dangle.
class Routine {
 public:
  struct promise_type {
    enum class Wait { None, GameTime, RealTime, Until };
    Wait wait = Wait::None;
    double until = 0;
    int frame = 0;
    std::function<bool()> condition;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitUntil w);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct RoutineState {
  bool stopped = false;
  bool running = false;
  bool done = false;
};

// Stops one routine; reads as not running once it ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->stopped && !s->done;
  }
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

// The routines of one scene, resumed once per frame after Update.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Component& owner, Routine routine);
  void Step();
  void StopAll(Component& owner);
  size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    Routine::Handle handle;
    Component* owner;
    std::shared_ptr<RoutineState> state;
  };
  void Resume(Entry& e);
  static bool Ready(const Routine::promise_type& p);
  void Compact();

  std::vector<Entry> entries_;
  bool stepping_ = false;
};

}  // namespace engine
