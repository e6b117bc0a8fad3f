#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraDirector.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::camera {
namespace {

// An offset in a target's frame: turned with the target, not scaled with it, so a growing
// target does not push the camera away.
vec3 InFrameOf(const Transform& target, vec3 offset) { return target.Position() + target.Rotation() * offset; }

}  // namespace

std::uint64_t VirtualCamera::NextRecency() {
  static std::uint64_t clock = 0;
  return ++clock;
}

void VirtualCamera::SetPriority(int priority) {
  _priority = priority;
  recency_ = NextRecency();
}

void VirtualCamera::OnEnable() {
  recency_ = NextRecency();
  snap_ = true;
  GetGameObject().GetScene().Service<CameraDirector>().Join(*this);
}

void VirtualCamera::OnDisable() { GetGameObject().GetScene().Service<CameraDirector>().Leave(*this); }

void VirtualCamera::UpdateState(float dt) {
  constexpr float LogResidual = 4.60517f;  // -ln(0.01): 1% of the gap left after `damping` s
  Transform& t = GetTransform();
  if (const Transform* follow = _follow.Get()) {
    vec3 target = InFrameOf(*follow, _followOffset);
    if (_damping > 0 && !snap_) target = math::Lerp(t.Position(), target, 1 - std::exp(-LogResidual * dt / _damping));
    t.SetPosition(target);
  }
  if (const Transform* lookAt = _lookAt.Get()) {
    const vec3 towards = InFrameOf(*lookAt, _lookAtOffset) - t.Position();
    if (glm::length(towards) > 1e-6f) t.SetRotation(math::LookRotation(towards, math::Up));
  }
  snap_ = false;
}

}  // namespace engine::camera
