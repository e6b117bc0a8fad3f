#pragma once
// Tweens of a transform's placement. Each one stops quietly when the transform's object is
// destroyed and is tagged with the transform, so Kill(&transform) stops it.
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

Tween MoveTo(Transform& transform, vec3 endWorld, float duration);
Tween LocalMoveTo(Transform& transform, vec3 end, float duration);
Tween RotateTo(Transform& transform, quat endWorld, float duration);
Tween LocalRotateTo(Transform& transform, quat end, float duration);
Tween LocalRotateTo(Transform& transform, vec3 endEulerDegrees, float duration);
// The local scale: uniform, per axis, or x alone.
Tween ScaleTo(Transform& transform, float end, float duration);
Tween ScaleTo(Transform& transform, vec3 end, float duration);
Tween ScaleXTo(Transform& transform, float end, float duration);
Tween Jump(Transform& transform, vec3 endWorld, float power, int jumps, float duration);
Tween LocalJump(Transform& transform, vec3 end, float power, int jumps, float duration);
// Shakes the local scale by `punch` and back to where it was.
Tween PunchScale(Transform& transform, vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::tween
