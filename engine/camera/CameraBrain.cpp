/*
 * Moves its object to the live virtual camera once per camera phase. Step first notices a change
 * of camera and captures the object's pose as the start of a blend, then writes either the live
 * pose or a mix of the two. A pending cut overrides a blend begun in the same step.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraDirector.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::camera {

void CameraBrain::OnEnable() {
  Scene& scene = GetGameObject().GetScene();
  scene.Service<CameraDirector>();  // made first, so the cameras move before this brain reads them
  hook_ = scene.AddPhaseHook(FramePhase::Camera, [this] { Step(Time::DeltaTime()); });
}

void CameraBrain::OnDisable() {
  GetGameObject().GetScene().RemovePhaseHook(hook_);
  // Whoever moves the object meanwhile owns its view; a blend from the old view would undo it.
  blending_ = false;
}

void CameraBrain::Step(float dt) {
  VirtualCamera* next = GetGameObject().GetScene().Service<CameraDirector>().Live();
  Transform& t = GetTransform();
  if (next != live_.Get()) {
    live_ = next;
    blending_ = next && sawCamera_ && !cut_ && _blendTime > 0;
    if (blending_) {
      elapsed_ = 0;
      fromPosition_ = t.Position();
      fromRotation_ = t.Rotation();
    }
    sawCamera_ = sawCamera_ || next;
  } else if (blending_) {
    elapsed_ += dt;
  }
  if (cut_) {
    blending_ = false;
    // Spent even when no camera is live, so a cut does not wait for one to appear.
    cut_ = false;
  }
  if (!next) return;

  const Transform& view = next->GetTransform();
  vec3 position = view.Position();
  quat rotation = view.Rotation();
  if (blending_) {
    const float u = _blendTime > 0 ? elapsed_ / _blendTime : 1;
    if (u >= 1) {
      blending_ = false;
    } else {
      // A quarter of the way through, the weight is 0.0625 * 2.5, about 0.156. The end pose is
      // read anew each step, so the blend tracks a moving camera.
      const float w = u * u * (3 - 2 * u);
      position = glm::mix(fromPosition_, position, w);
      rotation = math::Slerp(fromRotation_, rotation, w);
    }
  }
  t.SetPositionAndRotation(position, rotation);
}

}  // namespace engine::camera
