#include "engine/render/View.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

namespace engine::render {

View View::From(const camera::Camera* camera, int width, int height) {
  View v;
  v.width = std::max(width, 1);
  v.height = std::max(height, 1);
  const float aspect = static_cast<float>(v.width) / static_cast<float>(v.height);
  if (camera) {
    const Transform& t = camera->GetTransform();
    v.viewProjection = camera->ProjectionMatrix(aspect) * camera->ViewMatrix();
    v.position = t.Position();
    v.right = t.Right();
    v.up = t.Up();
    v.forward = t.Forward();
  } else {
    // A camera at (0, 3, -8) looking along +z, as a scene without a camera is framed.
    v.position = {0, 3, -8};
    v.viewProjection = glm::perspectiveLH_NO(60 * math::Deg2Rad, aspect, 0.3f, 1000.0f) *
                       glm::translate(mat4(1), -v.position);
  }
  v.inverseViewProjection = glm::inverse(v.viewProjection);
  // Gribb-Hartmann: the rows of the matrix give the clip planes.
  const mat4 m = glm::transpose(v.viewProjection);
  v.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (auto& p : v.planes) p /= glm::length(vec3(p));
  return v;
}

bool View::SeesSphere(vec3 center, float radius) const {
  for (const auto& p : planes)
    if (glm::dot(vec3(p), center) + p.w < -radius) return false;
  return true;
}

}  // namespace engine::render
