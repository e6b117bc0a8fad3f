/*
 * Turns a transform's member functions into getter and setter pairs and hands them to a value,
 * jump or punch tween, which the current scene's runner then drives. The getter is first called
 * when the tween begins, not when it is created, so a delayed tween starts from wherever the
 * transform stands by then. Calling any of these without a current scene throws.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/tween/JumpTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

// The accessors capture only the transform's address: small enough for std::function to keep
// without a heap block, and never called once the transform's life has ended.
template <auto Get>
auto Reader(Transform& transform) {
  Transform* t = &transform;
  return [t] { return (t->*Get)(); };
}

// T appears in no parameter, so the caller has to name it; it becomes the argument type of the
// setter.
template <auto Set, class T>
auto Writer(Transform& transform) {
  Transform* t = &transform;
  return [t](T value) { (t->*Set)(value); };
}

// The member functions are template arguments, which leaves the address as the lambdas' only
// captured data.
template <auto Get, auto Set, class T>
Tween Animate(Transform& transform, T end, float duration) {
  return To(Reader<Get>(transform), Writer<Set, T>(transform), end, duration, transform.Life())
      .SetTarget(&transform);
}

// The declared type selects the SetLocalScale that takes a vec3, which an `auto` template
// parameter could not do among overloads.
constexpr void (Transform::*SetScale)(vec3) = &Transform::SetLocalScale;

}  // namespace

Tween MoveTo(Transform& transform, vec3 endWorld, float duration) {
  return Animate<&Transform::Position, &Transform::SetPosition>(transform, endWorld, duration);
}

Tween LocalMoveTo(Transform& transform, vec3 end, float duration) {
  return Animate<&Transform::LocalPosition, &Transform::SetLocalPosition>(transform, end, duration);
}

Tween RotateTo(Transform& transform, quat endWorld, float duration) {
  return Animate<&Transform::Rotation, &Transform::SetRotation>(transform, endWorld, duration);
}

Tween LocalRotateTo(Transform& transform, quat end, float duration) {
  return Animate<&Transform::LocalRotation, &Transform::SetLocalRotation>(transform, end, duration);
}

// The angles are converted once and the tween then takes the shorter arc: from no rotation, 270
// degrees about one axis runs as 90 the other way.
Tween LocalRotateTo(Transform& transform, vec3 endEulerDegrees, float duration) {
  return LocalRotateTo(transform, math::EulerToQuat(endEulerDegrees), duration);
}

Tween ScaleTo(Transform& transform, float end, float duration) { return ScaleTo(transform, vec3(end), duration); }

Tween ScaleTo(Transform& transform, vec3 end, float duration) {
  return Animate<&Transform::LocalScale, SetScale>(transform, end, duration);
}

Tween ScaleXTo(Transform& transform, float end, float duration) {
  Transform* t = &transform;
  return To([t] { return t->LocalScale().x; },
            [t](float x) {
              // Reads the scale afresh at every step, so changes made to y and z while the tween
              // runs are kept.
              vec3 s = t->LocalScale();
              s.x = x;
              t->SetLocalScale(s);
            },
            end, duration, transform.Life())
      .SetTarget(&transform);
}

Tween Jump(Transform& transform, vec3 endWorld, float power, int jumps, float duration) {
  return Runner()
      .Add(MakeRecycled<JumpTween>(Reader<&Transform::Position>(transform),
                                       Writer<&Transform::SetPosition, vec3>(transform), endWorld, power,
                                       jumps, duration, transform.Life()))
      .SetTarget(&transform);
}

// The hops add to the y of LocalPosition, where Jump adds to that of Position.
Tween LocalJump(Transform& transform, vec3 end, float power, int jumps, float duration) {
  return Runner()
      .Add(MakeRecycled<JumpTween>(Reader<&Transform::LocalPosition>(transform),
                                       Writer<&Transform::SetLocalPosition, vec3>(transform), end, power,
                                       jumps, duration, transform.Life()))
      .SetTarget(&transform);
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 first reaches 1.2, then
// swings back to the scale read when the tween began.
Tween PunchScale(Transform& transform, vec3 punch, float duration, int vibrato, float elasticity) {
  return Runner()
      .Add(MakeRecycled<PunchTween>(Reader<&Transform::LocalScale>(transform), Writer<SetScale, vec3>(transform),
                                        punch, duration, vibrato, elasticity, transform.Life()))
      .SetTarget(&transform);
}

}  // namespace engine::tween
