/*
 * Stateless float helpers for remapping, range tests and pitch.
 */
#include "Tools/MathExtension.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"

namespace Tools {

float MathExtension::Remap(float value, float from1, float to1, float from2, float to2) {
  // from1 and to1 must differ, as their difference divides. Mapping 5 from [0, 10] onto [100, 200]
  // gives a = 0.5 and so 150.
  const float a = (value - from1) / (to1 - from1);
  return a * (to2 - from2) + from2;
}

bool MathExtension::IsInRange(float value, float min, float max, IncludeBorder includeBorder) {
  switch (includeBorder) {
    case IncludeBorder::None: return value > min && value < max;
    case IncludeBorder::Min: return value >= min && value < max;
    case IncludeBorder::Max: return value > min && value <= max;
    case IncludeBorder::All: return value >= min && value <= max;
  }
  throw engine::Error("Invalid bound. ");
}

float MathExtension::XEulerAnglesInDegrees(const engine::Transform& target) {
  const engine::vec3 f = target.Forward();
  // A forward direction along (0, -1, 1) gives -45 degrees from atan2, turned into +45 by the
  // negative factor.
  return std::atan2(f.y, f.z) * -57.29578f;
}

}  // namespace Tools
