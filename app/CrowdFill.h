#pragma once

namespace engine {
class Scene;
}

namespace app {

// --crowd N: once the player's crowd starts running, it is grown to N humans, as a set of gates
// would grow it, so that a frame's cost can be seen at a crowd of that size.
class CrowdFill {
 public:
  explicit CrowdFill(int count) : count_(count) {}
  void BeforeStep(engine::Scene& scene);

 private:
  int count_;
  bool done_ = false;
};

}  // namespace app
