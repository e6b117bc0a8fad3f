#pragma once
#include <array>

#include "engine/math/Math.h"

namespace engine::camera {
class Camera;
}

namespace engine::render {

// Where a frame is seen from, in the forms the passes need.
struct View {
  int width = 1, height = 1;  // pixels of the target
  mat4 viewProjection{1};
  mat4 inverseViewProjection{1};
  vec3 position{0};
  vec3 right = math::Right, up = math::Up, forward = math::Forward;
  std::array<vec4, 6> planes{};  // inward: dot(plane.xyz, p) + plane.w >= 0 inside

  // The camera's view, or a stand-in looking down +z from above the origin without one.
  static View From(const camera::Camera* camera, int width, int height);
  // Whether any of a sphere is inside the view.
  bool SeesSphere(vec3 center, float radius) const;
};

}  // namespace engine::render
