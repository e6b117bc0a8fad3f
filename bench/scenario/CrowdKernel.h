#pragma once
// The least work a running crowd asks for per human and frame, as tight loops over arrays: a frame
// of the real crowd is measured against it. Each human advances by arc length on the track
// resampled at even spacing (an index and an interpolation, no search), stands at its sideways
// offset on the tube's curved floor, has its contact sphere tested against the trigger volumes
// (counting the ones it enters) and gets its 3×4 world matrix written.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine::track {
class Track;
}

namespace bench {

class CrowdKernel {
 public:
  static constexpr int TriggerCount = 12;
  // Of the resampled track, in world units.
  static constexpr float Spacing = 0.25f;

  // The track as it stands in the world, and `humans` spread over a disc as a crowd's slots are,
  // starting at `startFraction` and running at `speed` on a stretch of the track that holds the
  // triggers.
  CrowdKernel(const engine::track::Track& track, double startFraction, float speed, int humans);

  void Step(float dt);

  // Per human 12 floats: the right, up and forward columns, then the position.
  const std::vector<float>& Matrices() const { return matrices_; }
  long long Entered() const { return entered_; }

 private:
  // One sample of the track: its position and its frame's three axes, read together.
  struct Sample {
    engine::vec3 position, right, up, forward;
  };
  // Axis-aligned trigger volumes, each bound an array.
  struct Triggers {
    float minX[TriggerCount], minY[TriggerCount], minZ[TriggerCount];
    float maxX[TriggerCount], maxY[TriggerCount], maxZ[TriggerCount];
  };

  std::vector<Sample> track_;
  float inverseSpacing_ = 1 / Spacing;
  int lastSample_ = 0;
  // Humans run from loopStart_ to loopEnd_ and start over.
  float loopStart_ = 0, loopEnd_ = 0;
  float speed_ = 0;
  Triggers triggers_{};

  std::vector<float> along_;  // arc length from the track's start
  std::vector<float> side_;   // sideways offset on the floor
  std::vector<float> centreX_, centreY_, centreZ_;  // of the contact sphere
  std::vector<std::uint32_t> inside_;              // a bit per trigger the contact sphere is in
  std::vector<float> matrices_;
  long long entered_ = 0;
};

}  // namespace bench
