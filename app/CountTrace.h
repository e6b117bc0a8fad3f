#pragma once
#include <optional>

namespace engine {
class Scene;
}

namespace app {

// Prints {"frame":N,"count":C} whenever the crowd's count differs from the last one printed, so a
// test can follow the crowd through the gates of a run from outside the game.
class CountTrace {
 public:
  void AfterStep(engine::Scene& scene, int frame);

 private:
  std::optional<int> last_;
};

}  // namespace app
