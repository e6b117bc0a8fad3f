#pragma once
#include "engine/math/Math.h"

namespace engine::fx {

// One live particle. The simulation runs in the effect's own frame, so a scaled effect makes a
// scaled copy of the same flight; position, size and colour are what the renderer draws.
struct Particle {
  vec3 position{0};  // world
  float size = 1;    // world
  Color color;       // alpha faded over life when the effect fades out

  vec3 localPosition{0};
  vec3 localVelocity{0};
  float startSize = 1;
  Color startColor;
  float age = 0;
  float lifetime = 1;
};

}  // namespace engine::fx
