#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

namespace engine {
class Scene;
}

namespace engine::tween {

// The tweens of one scene (scene.Service<TweenRunner>()), advanced in the frame's tween step
// on game time.
class TweenRunner {
 public:
  explicit TweenRunner(Scene& scene);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Runs `tween` from the next tween step on, so that one made inside a tween callback first
  // moves in the next frame.
  Tween Add(std::shared_ptr<TweenState> tween);
  // Stops every tween tagged with `target` where it stands, without completing it.
  void Kill(const void* target);
  // The tween step: every running tween moves on by `deltaTime` seconds.
  void Advance(float deltaTime);

 private:
  Scene& scene_;
  int hook_;
  std::vector<std::shared_ptr<TweenState>> running_;
};

}  // namespace engine::tween
