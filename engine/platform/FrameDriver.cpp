/*
 * Runs the frames as a blocking loop on the caller's stack, so an exception from `step` reaches
 * the caller.
 */
#include "engine/platform/FrameDriver.h"

namespace engine::platform {

void RunFrames(std::function<bool()> step) {
  while (step()) {
  }
}

}  // namespace engine::platform
