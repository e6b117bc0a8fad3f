/*
 * Converts points between world, viewport and screen, and builds the matrices for rendering. The
 * point conversions work from the field of view and the screen's aspect instead of the projection
 * matrix, whose aspect the caller chooses. Screen versions only scale to or from pixels around the
 * viewport versions.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace engine::camera {

Camera* Camera::Main() {
  Scene* scene = Scene::Current();
  return scene ? scene->Service<MainCamera>().Get() : nullptr;
}

// Half the height of the view at distance 1: about 0.577 for 60 degrees.
float Camera::TanHalfFov() const { return std::tan(0.5f * _fieldOfView * math::Deg2Rad); }

float Camera::ScreenAspect() { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The inverse of the object's placement: the move to the origin applies first, then the opposite
  // turn, which for a unit quaternion is its conjugate.
  return glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(mat4(1), -t.Position());
}

mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspectiveLH_NO(_fieldOfView * math::Deg2Rad, aspect, _nearClipPlane, _farClipPlane);
}

vec3 Camera::WorldToViewportPoint(vec3 world) const {
  const vec3 view = vec3(ViewMatrix() * vec4(world, 1));
  // A point in the camera's own plane has no projection: it lands far off the viewport
  // instead of dividing by zero.
  const float depth = std::abs(view.z) < 1e-6f ? std::copysign(1e-6f, view.z) : view.z;
  const float tanHalf = TanHalfFov();
  // With a 90 degree field of view, a point 5 up at depth 10 gives y = 0.5 + 0.5 * 5 / 10 = 0.75.
  // The returned z is the unadjusted depth.
  return {0.5f + 0.5f * view.x / (depth * tanHalf * ScreenAspect()), 0.5f + 0.5f * view.y / (depth * tanHalf), view.z};
}

vec3 Camera::WorldToScreenPoint(vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

vec3 Camera::ViewDirection(vec2 viewport) const {
  const float tanHalf = TanHalfFov();
  return {(viewport.x * 2 - 1) * tanHalf * ScreenAspect(), (viewport.y * 2 - 1) * tanHalf, 1};
}

vec3 Camera::ViewportToWorldPoint(vec3 viewport) const {
  const Transform& t = GetTransform();
  // ViewDirection has z = 1, so scaling by the viewport's z gives exactly that forward depth; a
  // normalized direction would fall short away from the centre.
  return t.Position() + t.Rotation() * (ViewDirection(viewport) * viewport.z);
}

vec3 Camera::ScreenToWorldPoint(vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(vec3 viewport) const {
  const Transform& t = GetTransform();
  const vec3 along = t.Rotation() * ViewDirection(viewport);
  return {t.Position() + along * _nearClipPlane, glm::normalize(along)};
}

vec3 Camera::ScreenToViewportPoint(vec3 screen) {
  return {screen.x / static_cast<float>(Screen::Width()), screen.y / static_cast<float>(Screen::Height()), screen.z};
}

vec3 Camera::ViewportToScreenPoint(vec3 viewport) {
  return {viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()), viewport.z};
}

}  // namespace engine::camera
