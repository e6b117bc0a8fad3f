#pragma once
#include "Services/Singleton.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace Services {

// Turns the primary pointer into this frame's movement in viewport units: how far the pointer
// moved since the previous frame while it is held, and (0, 0) otherwise, also in the frame it
// goes down.
class InputManager : public Singleton<InputManager> {
 public:
  bool invertVertical = false;

  engine::vec2 InputDelta() const { return inputDelta_; }
  engine::vec2 InputDeltaNormalized() const { return inputDeltaNormalized_; }

  void Start() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<InputManager>& b);

 private:
  static engine::vec2 PointerViewportPosition();

  engine::vec2 inputDelta_{0};
  engine::vec2 inputDeltaNormalized_{0};
  engine::vec2 lastMousePosition{0};
};

}  // namespace Services
