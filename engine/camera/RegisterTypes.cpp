/*
 * Gives the camera components their names in the data registry and ties their field names to
 * members. Each Reflect belongs to its component's class, which lets it reach private fields, and
 * RegisterTypes hands all three over.
 */
#include "engine/camera/RegisterTypes.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Registry.h"

namespace engine::camera {

void Camera::Reflect(data::TypeBuilder<Camera>& b) {
  // The main flag is not among the fields; it starts true and changes through SetMain.
  b.Field("fieldOfView", &Camera::_fieldOfView, {.help = "Vertical field of view, in degrees."})
      .Field("nearClip", &Camera::_nearClipPlane, {.help = "Distance of the near clip plane, in world units."})
      .Field("farClip", &Camera::_farClipPlane, {.help = "Distance of the far clip plane, in world units."});
}

void VirtualCamera::Reflect(data::TypeBuilder<VirtualCamera>& b) {
  // Follow is applied before look-at, so the camera turns from its new position. With a damping of
  // 2, a gap of 10 units to a still target is 1 after one second and 0.1 after two; the first
  // update after enabling jumps straight there.
  b.Field("priority", &VirtualCamera::_priority,
          {.help = "The enabled camera of highest priority is live; on a tie, the one raised or enabled last."})
      .Field("follow", &VirtualCamera::_follow, {.help = "The camera keeps to this object; none: it stays put."})
      .Field("lookAt", &VirtualCamera::_lookAt, {.help = "The camera turns to this object; none: it keeps its rotation."})
      .Field("followOffset", &VirtualCamera::_followOffset,
             {.help = "Offset from the follow target, in the target's axes (turned with it, not scaled)."})
      .Field("lookAtOffset", &VirtualCamera::_lookAtOffset, {.help = "Point looked at, in the look-at target's axes."})
      .Field("damping", &VirtualCamera::_damping,
             {.help = "Seconds to close 99% of a gap to the follow target; 0 keeps to it rigidly."});
}

// Switching the brain off in a file is the "enabled" flag every component has.
void CameraBrain::Reflect(data::TypeBuilder<CameraBrain>& b) {
  // A negative time cuts as well, since a blend starts only above 0.
  b.Field("blendTime", &CameraBrain::_blendTime, {.help = "Seconds of game time to blend to a new live camera; 0 cuts."});
}

void RegisterTypes(data::Registry& registry) {
  registry.Component<Camera>("Camera", &Camera::Reflect);
  registry.Component<VirtualCamera>("VirtualCamera", &VirtualCamera::Reflect);
  registry.Component<CameraBrain>("CameraBrain", &CameraBrain::Reflect);
}

}  // namespace engine::camera
