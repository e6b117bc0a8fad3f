#pragma once
#include "engine/math/Math.h"

namespace engine::camera {

struct Ray {
  vec3 origin;
  vec3 direction;  // unit length
};

}  // namespace engine::camera
