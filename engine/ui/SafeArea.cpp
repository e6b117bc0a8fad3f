/*
 * Works out the margin every frame but writes to the rectangle only when it changed, so a steady
 * screen costs a few comparisons.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void SafeArea::Apply() {
  const std::uint64_t tree = GetGameObject().GetScene().TreeVersion();
  if (tree != foundTree_ || UiSystem::WidgetsVersion() != foundWidgets_) {
    rect_ = GetGameObject().GetComponent<UiRect>();
    canvas_ = GetGameObject().GetComponentInParent<Canvas>();
    foundTree_ = tree;
    foundWidgets_ = UiSystem::WidgetsVersion();
  }
  if (!rect_ || !canvas_ || canvas_->ScaleFactor() <= 0) return;
  // Screen pixels over the canvas's scale give reference pixels: 0.04 of 1000 pixels at scale 2 is
  // 20.
  const float margin = _margin * static_cast<float>(Screen::Width()) / canvas_->ScaleFactor();
  if (margin == applied_) return;
  applied_ = margin;
  rect_->SetAnchors(vec2(0), vec2(1));
  rect_->SetPivot(vec2(0.5f));
  rect_->SetAnchoredPosition(vec2(0));
  // With the anchors at the parent's corners, a delta of -40 leaves 20 on each side.
  rect_->SetSizeDelta(vec2(-2 * margin));
}

}  // namespace engine::ui
