#pragma once
#include "engine/math/Math.h"

namespace engine::fx {

// Where particles start and which way they fly, in the effect's own frame. Hemisphere and cone
// open towards the local up axis (y); a box emits straight up.
enum class ShapeType { Sphere, Hemisphere, Cone, Box };

struct ParticleShape {
  ShapeType type = ShapeType::Cone;
  float radius = 1;
  float angle = 25;  // degrees between the cone's axis and its rim, 0..90
  vec3 boxSize{1};

  struct Start {
    vec3 position;
    vec3 direction;  // unit length
  };
  // A random start inside the shape, from engine::Random.
  Start Pick() const;
};

}  // namespace engine::fx
