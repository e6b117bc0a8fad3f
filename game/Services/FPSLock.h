#pragma once
#include "engine/core/Component.h"

namespace Services {

// Asks for 60 frames per second when the scene starts.
class FPSLock : public engine::Component {
 public:
  static constexpr int TargetFrameRate = 60;

  void Awake() override;
};

}  // namespace Services
