#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace engine::camera {

// A view the camera brain can take. Every camera step it moves to its follow target (with an
// offset in the target's frame: turned with the target, never scaled by it) and turns to look
// at its look-at target, world up kept up;
// without a target it keeps its own position or rotation. The live one is the enabled camera
// of highest priority; on a tie, the one whose priority was set or that was enabled last.
class VirtualCamera : public Component {
 public:
  static void Reflect(data::TypeBuilder<VirtualCamera>& b);

  int Priority() const { return _priority; }
  void SetPriority(int priority);
  // Order of the last SetPriority or enabling among all virtual cameras.
  std::uint64_t Recency() const { return recency_; }

  Transform* Follow() const { return _follow.Get(); }
  void SetFollow(Transform* target) { _follow = target; }
  Transform* LookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = target; }
  vec3 FollowOffset() const { return _followOffset; }
  void SetFollowOffset(vec3 offset) { _followOffset = offset; }
  vec3 LookAtOffset() const { return _lookAtOffset; }  // in the look-at target's frame
  void SetLookAtOffset(vec3 offset) { _lookAtOffset = offset; }
  // About the seconds it takes to close 99% of a gap to the follow target; 0 follows rigidly.
  float Damping() const { return _damping; }
  void SetDamping(float seconds) { _damping = seconds; }

  // One camera step of `dt` seconds of game time; the scene's camera director runs it.
  void UpdateState(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static std::uint64_t NextRecency();

  int _priority = 0;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  vec3 _followOffset{0};
  vec3 _lookAtOffset{0};
  float _damping = 0;
  std::uint64_t recency_ = 0;
  bool snap_ = true;  // the first step after enabling goes straight to the target
};

}  // namespace engine::camera
