/*
 * Reaches the current scene's tween runner: creating a tween throws without a scene, while Kill
 * then does nothing.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Errors.h"
#include "engine/core/Scene.h"

namespace engine::tween {

TweenRunner& Runner() {
  Scene* scene = Scene::Current();
  if (!scene) throw Error("Tweens need a scene to run in.");
  return scene->Service<TweenRunner>();
}

Sequence NewSequence() {
  auto state = MakeRecycled<SequenceState>();
  // Runs from the next tween step, which starts it and so closes it to new parts.
  Runner().Add(state);
  return Sequence(std::move(state));
}

void Kill(const void* target) {
  if (Scene* scene = Scene::Current())
    if (TweenRunner* runner = scene->FindService<TweenRunner>()) runner->Kill(target);
}

}  // namespace engine::tween
