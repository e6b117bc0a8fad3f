#pragma once
#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/SceneList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace engine::camera {

// A perspective camera looking along its object's +z, with +y up and +x right.
// Screen points are pixels from the bottom-left corner (engine::Screen); viewport points run
// from (0, 0) bottom-left to (1, 1) top-right; the z of either is the distance in front of the
// camera along its forward axis, in world units.
class Camera : public Component {
 public:
  static void Reflect(data::TypeBuilder<Camera>& b);

  float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  bool IsMain() const { return isMain_; }
  void SetMain(bool main) { isMain_ = main; }

  // The current scene's MainCamera: the first enabled main camera on an active object, or null.
  static Camera* Main();

  // World to view space: the camera at the origin looking along +z, y up, x right (a
  // left-handed frame, as the world's axes are). Scale of the camera's object plays no part.
  mat4 ViewMatrix() const;
  // View space to GL clip space: x right and y up in [-w, w], z from -w at the near plane to
  // +w at the far plane, w = view z. ProjectionMatrix(aspect) * ViewMatrix() is all a GL
  // renderer needs.
  mat4 ProjectionMatrix(float aspect) const;

  vec3 WorldToViewportPoint(vec3 world) const;
  vec3 WorldToScreenPoint(vec3 world) const;
  vec3 ViewportToWorldPoint(vec3 viewport) const;
  vec3 ScreenToWorldPoint(vec3 screen) const;
  // From the near plane through the viewport point (z is not used).
  Ray ViewportPointToRay(vec3 viewport) const;
  static vec3 ScreenToViewportPoint(vec3 screen);
  static vec3 ViewportToScreenPoint(vec3 viewport);

  void OnEnable() override { listed_.Join(*this); }
  void OnDisable() override { listed_.Leave(); }

 private:
  float TanHalfFov() const;
  // View-space direction through a viewport point, with z = 1.
  vec3 ViewDirection(vec2 viewport) const;
  static float ScreenAspect();

  float _fieldOfView = 60;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000;
  bool isMain_ = true;
  SceneList<Camera>::Membership listed_;
};

}  // namespace engine::camera
