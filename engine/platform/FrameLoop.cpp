/*
 * Runs the frames in a blocking loop and leaves `failed` uncalled, since the caller is still there
 * to catch.
 */
#include "engine/platform/FrameLoop.h"

namespace engine::platform {

void RunFrames(std::function<bool()> step, std::function<void(const std::exception&)>) {
  while (step()) {
  }
}

}  // namespace engine::platform
