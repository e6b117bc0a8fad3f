/*
 * Samples the pointer once per frame and publishes the step since the last sample, raw and as a
 * unit direction.
 */
#include "Services/InputManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/Input.h"
#include "engine/data/Registry.h"

namespace Services {

namespace {
const engine::vec2 Centre{0.5f, 0.5f};
}

void InputManager::Start() {
  inputDelta_ = engine::vec2(0);
  inputDeltaNormalized_ = engine::vec2(0);
}

engine::vec2 InputManager::PointerViewportPosition() {
  const engine::vec3 v = engine::camera::Camera::ScreenToViewportPoint(engine::vec3(engine::Input::PointerPosition(), 0));
  return {v.x, v.y};
}

void InputManager::Update() {
  inputDelta_ = engine::vec2(0);
  inputDeltaNormalized_ = engine::vec2(0);
  // A press restarts the measurement at the pointer, so the step does not jump from where the last
  // drag ended.
  if (engine::Input::PointerDown()) lastMousePosition = PointerViewportPosition() - Centre;
  if (!engine::Input::PointerHeld()) return;
  const engine::vec2 v = PointerViewportPosition();
  // Stored positions are relative to the centre. Moving from x 0.5 to 0.6 gives 0.6 - 0 - 0.5 =
  // 0.1.
  engine::vec2 d = v - lastMousePosition - Centre;
  if (invertVertical) d.y = -d.y;
  inputDelta_ = d;
  const float length = glm::length(d);
  // A still pointer has length 0, and dividing by it would give NaN.
  inputDeltaNormalized_ = length < 0.00001f ? engine::vec2(0) : d / length;
  lastMousePosition = v - Centre;
}

void InputManager::Reflect(engine::data::TypeBuilder<InputManager>& b) {
  b.Field("invertVertical", &InputManager::invertVertical);
}

}  // namespace Services
