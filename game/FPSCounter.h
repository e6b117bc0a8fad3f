#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class TextLabel;
}

// An on-screen label with the number of frames of each one-second window. The tuning data
// decides whether it exists at all: switched off, it removes its own object.
class FPSCounter : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Routine CountFrames();

  int _frames = 0;
  engine::Ref<engine::ui::TextLabel> _text;
};
