#pragma once
#include "devtools/FrameDriver.h"

namespace devtools {

// --crowd N: once the player's crowd starts running, it is grown to N humans, as a set of gates
// would grow it, so that a frame's cost can be seen at a crowd of that size.
class CrowdFill : public FrameDriver {
 public:
  explicit CrowdFill(int count) : count_(count) {}
  void BeforeStep(engine::Scene& scene, int frame) override;

 private:
  int count_;
  bool done_ = false;
};

}  // namespace devtools
