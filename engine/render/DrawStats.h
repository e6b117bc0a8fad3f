#pragma once
#include <algorithm>

namespace engine::render {

// Counts of one frame: every draw call, and the most instances one call drew.
struct DrawStats {
  int drawCalls = 0;
  int largestBatch = 0;

  void Draw(int instances = 1) {
    ++drawCalls;
    largestBatch = std::max(largestBatch, instances);
  }
};

}  // namespace engine::render
