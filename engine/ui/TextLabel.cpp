#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void TextLabel::OnEnable() { UiSystem::WidgetsChanged(); }

void TextLabel::OnDisable() { UiSystem::WidgetsChanged(); }

Rect TextLabel::Box() const {
  const UiRect* rect = GetGameObject().GetComponent<UiRect>();
  return rect ? rect->LocalRect() : Rect{};
}

}  // namespace engine::ui
