#pragma once
// Creating and stopping tweens in the current scene (Scene::Current()).
#include <concepts>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Recycled.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {

// The runner of the current scene; throws engine::Error when no scene exists.
TweenRunner& Runner();

template <class Getter>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<Getter&>>;

// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds: float, int,
// vec2, vec3, vec4, quat (slerp along the shorter arc) or Color. The type is the getter's, so
// an `end` of 1 for a float getter stays a float tween. With `life` (an object's Life()) the
// tween stops quietly once that object is destroyed, before the getter or setter could touch it.
template <class Getter, class Setter>
  requires Tweenable<ValueOf<Getter>> && std::invocable<Setter&, ValueOf<Getter>>
Tween To(Getter getter, Setter setter, ValueOf<Getter> end, float duration,
         std::shared_ptr<LifeState> life = nullptr) {
  return Runner().Add(MakeRecycled<ValueTween<ValueOf<Getter>>>(std::move(getter), std::move(setter), end, duration,
                                                                std::move(life)));
}

// An empty sequence, Linear unless an ease is set; add its parts before the next frame.
Sequence NewSequence();

// Stops every tween of the current scene tagged with `target` where it stands, not completed.
void Kill(const void* target);

}  // namespace engine::tween
