#pragma once
#include "engine/core/Component.h"

// Initialises the analytics client when the scene starts; the level manager reports to it later.
class GAManager : public engine::Component {
 public:
  void Awake() override;
};
