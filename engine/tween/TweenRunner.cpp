#include "engine/tween/TweenRunner.h"

#include "engine/core/Errors.h"
#include "engine/core/Guard.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine::tween {

TweenRunner::TweenRunner(Scene& scene)
    : scene_(scene), hook_(scene.AddPhaseHook(FramePhase::Tweens, [this] { Advance(Time::DeltaTime()); })) {}

TweenRunner::~TweenRunner() {
  scene_.RemovePhaseHook(hook_);
  for (auto& t : running_) t->Release();
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  if (!tween) throw Error("A null tween cannot run.");
  running_.push_back(tween);
  return Tween(std::move(tween));
}

void TweenRunner::Kill(const void* target) {
  if (!target) return;
  for (auto& t : running_)
    if (t->Target() == target) t->Kill();
}

void TweenRunner::Advance(float deltaTime) {
  if (deltaTime > 0) {
    // Tweens added by callbacks land past `count`: they first move in the next step.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
      TweenState& t = *running_[i];  // the pointee: the list may grow under the callbacks
      if (t.InSequence() || !t.IsRunning()) continue;
      bool stepped = false;
      Guarded([&] {
        t.Advance(deltaTime);
        stepped = true;
      });
      // Its getter or setter threw (callbacks are guarded inside); it would throw every frame.
      if (!stepped) t.Kill();
    }
  }

  std::erase_if(running_, [](const std::shared_ptr<TweenState>& t) {
    if (t->InSequence()) return true;  // its sequence drives it from now on
    if (t->IsRunning()) return false;
    t->Release();
    return true;
  });
}

}  // namespace engine::tween
