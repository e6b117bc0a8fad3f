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
  for (auto& t : joining_) t->Release();
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> tween) {
  if (!tween) throw Error("A null tween cannot run.");
  joining_.push_back(tween);
  return Tween(std::move(tween));
}

void TweenRunner::Kill(const void* target) {
  if (!target) return;
  for (auto& t : running_)
    if (t->Target() == target) t->Kill();
  for (auto& t : joining_)
    if (t->Target() == target) t->Kill();
}

void TweenRunner::Advance(float deltaTime) {
  for (auto& t : joining_) running_.push_back(std::move(t));
  joining_.clear();

  if (deltaTime > 0) {
    // Callbacks only add to joining_, so the list stays put under the loop.
    const size_t count = running_.size();
    for (size_t i = 0; i < count; ++i) {
      TweenState& t = *running_[i];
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
