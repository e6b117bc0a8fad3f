#pragma once
#include <limits>

namespace engine::anim {

// What a plain frame of an animator reads and writes, apart from the rest of it: an animator
// keeps its clock itself, or a crowd keeps the clocks of the animators it lists side by side and
// runs them in one pass over that array.
struct AnimatorClock {
  // Seconds of game time, times the speed, since the current state was entered.
  float time = 0;
  float speed = 1;
  // Until then a frame only runs the clock; minus infinity while the animator is not Ready, a
  // trigger waits or there is no state.
  float runsUntil = -std::numeric_limits<float>::infinity();

  // The clock's time after dt seconds of game time.
  float After(float dt) const { return time + dt * speed; }
  // Runs a plain frame of dt, or says that the animator has more to do than run its clock.
  bool Tick(float dt) {
    const float next = After(dt);
    if (!(next < runsUntil)) return false;
    time = next;
    return true;
  }
};

}  // namespace engine::anim
