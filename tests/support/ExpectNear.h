#pragma once
// A closeness check of two points that prints both sides.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Math.h"

namespace testing_support {

inline void ExpectNear(engine::vec3 actual, engine::vec3 expected, float tolerance, const std::string& what = {}) {
  EXPECT_LT(glm::distance(actual, expected), tolerance)
      << what << " got (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected (" << expected.x << ", "
      << expected.y << ", " << expected.z << ")";
}

}  // namespace testing_support
