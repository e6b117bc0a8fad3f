/*
 * Gives the label its box from the UiRect beside it and reports going live or stopping to
 * UiSystem, whose drawing list holds live labels only.
 */
#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void TextLabel::OnEnable() { UiSystem::WidgetsChanged(); }

void TextLabel::OnDisable() { UiSystem::WidgetsChanged(); }

Rect TextLabel::Box() const {
  const GameObject& go = GetGameObject();
  // The count starts at 0 and the label itself is a component, so the first call looks the
  // rectangle up.
  if (go.Components().size() != components_) {
    rect_ = go.GetComponent<UiRect>();
    components_ = go.Components().size();
  }
  return rect_ ? rect_->LocalRect() : Rect{};
}

}  // namespace engine::ui
