#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

void SafeArea::Apply() {
  auto* rect = GetGameObject().GetComponent<UiRect>();
  const auto* canvas = GetGameObject().GetComponentInParent<Canvas>();
  if (!rect || !canvas || canvas->ScaleFactor() <= 0) return;
  const float margin = _margin * static_cast<float>(Screen::Width()) / canvas->ScaleFactor();
  if (margin == applied_) return;
  applied_ = margin;
  rect->SetAnchors(vec2(0), vec2(1));
  rect->SetPivot(vec2(0.5f));
  rect->SetAnchoredPosition(vec2(0));
  rect->SetSizeDelta(vec2(-2 * margin));
}

}  // namespace engine::ui
