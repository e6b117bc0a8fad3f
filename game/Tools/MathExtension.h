#pragma once
#include "Tools/IncludeBorder.h"

namespace engine {
class Transform;
}

namespace Tools {

// The shared ramps and tests of the gameplay code.
class MathExtension {
 public:
  // Maps value linearly from [from1, to1] onto [from2, to2], unclamped.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  static bool IsInRange(float value, float min, float max, IncludeBorder includeBorder);
  // Pitch of the target in degrees: positive nose down, negative nose up, within ±180.
  static float XEulerAnglesInDegrees(const engine::Transform& target);
};

}  // namespace Tools
