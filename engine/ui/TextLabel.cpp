#include "engine/ui/TextLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

Rect TextLabel::Box() const {
  const UiRect* rect = GetGameObject().GetComponent<UiRect>();
  return rect ? rect->LocalRect() : Rect{};
}

}  // namespace engine::ui
