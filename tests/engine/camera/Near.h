#pragma once
// Closeness checks of placements that print both sides.
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace camera_test {

inline void ExpectNear(engine::vec3 a, engine::vec3 b, float tolerance, const char* what = "") {
  EXPECT_NEAR(glm::distance(a, b), 0, tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs ("
                                                 << b.x << ", " << b.y << ", " << b.z << ")";
}

// Degrees between two rotations.
inline float AngleBetween(engine::quat a, engine::quat b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

}  // namespace camera_test
