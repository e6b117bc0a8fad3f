/*
 * Fits the reference resolution to the current screen. ScaleFactor() derives one scale from the
 * screen size, LocalRect() divides the screen by it, and Layout() writes it to the object's
 * transform.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Canvas::Canvas() { UiSystem::WidgetsChanged(); }

Canvas::~Canvas() { UiSystem::WidgetsChanged(); }

float Canvas::ScaleFactor() const {
  const vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // The floor of 1 keeps a zero resolution from dividing by zero. With the default 1080x1920, a
  // 1920x1080 screen gives ratios 1.78 and 0.5625, so the scale is 0.5625.
  const vec2 ratio = screen / glm::max(_referenceResolution, vec2(1));
  return std::min(ratio.x, ratio.y);
}

Rect Canvas::LocalRect() const {
  const vec2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  return {vec2(0), screen / ScaleFactor()};
}

void Canvas::Layout() {
  Transform& t = GetTransform();
  const vec3 scale(ScaleFactor());
  // Only real changes touch the transform, so a still screen leaves every cached placement.
  if (t.LocalPosition() != vec3(0)) t.SetLocalPosition(vec3(0));
  if (t.LocalRotation() != quat(1, 0, 0, 0)) t.SetLocalRotation(quat(1, 0, 0, 0));
  if (t.LocalScale() != scale) t.SetLocalScale(scale);
}

void Canvas::Awake() { GetGameObject().GetScene().Service<UiSystem>(); }

}  // namespace engine::ui
