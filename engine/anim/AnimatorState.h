#pragma once
#include <string>

namespace engine::anim {

// One state of a controller, as authored.
struct AnimatorState {
  std::string name;
  // A looping state plays until something leaves it; a non-looping one moves on along its exit
  // transition once its duration has passed.
  bool loop = false;
  float duration = 0;  // seconds at speed 1
};

}  // namespace engine::anim
