#pragma once
#include <optional>

#include "devtools/FrameDriver.h"

namespace devtools {

// Prints {"frame":N,"count":C} whenever the crowd's count differs from the last one printed, so a
// test can follow the crowd through the gates of a run from outside the game.
class CountTrace : public FrameDriver {
 public:
  void AfterStep(engine::Scene& scene, int frame) override;

 private:
  std::optional<int> last_;
};

}  // namespace devtools
