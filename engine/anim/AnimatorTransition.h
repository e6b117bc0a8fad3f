#pragma once
#include <string>

namespace engine::anim {

// A way out of a state ("any" leaves every state, the target itself included), as authored.
// With a trigger it is taken when that trigger is set and consumes it; without one it is the
// exit of a non-looping state, taken when the state's duration has passed.
struct AnimatorTransition {
  static constexpr const char* AnyStateName = "any";

  std::string from;
  std::string to;
  std::string trigger;
};

}  // namespace engine::anim
