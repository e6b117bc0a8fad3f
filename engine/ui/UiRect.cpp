#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void UiRect::SetAnchors(vec2 min, vec2 max) {
  const vec2 keep = AnchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  _anchoredPosition = keep;
  LayoutIfActive();
}

void UiRect::SetPivot(vec2 pivot) {
  const vec2 keep = AnchoredPosition();
  _pivot = pivot;
  _anchoredPosition = keep;
  LayoutIfActive();
}

void UiRect::SetSizeDelta(vec2 sizeDelta) {
  const vec2 keep = AnchoredPosition();
  _sizeDelta = sizeDelta;
  _anchoredPosition = keep;
  LayoutIfActive();
}

vec2 UiRect::AnchoredPosition() const {
  return MovedSincePlaced() ? vec2(GetTransform().LocalPosition()) - AnchorPoint() : _anchoredPosition;
}

void UiRect::SetAnchoredPosition(vec2 position) {
  _anchoredPosition = position;
  placed_ = false;  // the transform's current position is no longer the one to keep
  LayoutIfActive();
}

Rect UiRect::ParentRect() const {
  const Transform* parent = GetTransform().Parent();
  if (!parent) return {};
  const GameObject& p = parent->GetGameObject();
  if (const UiRect* rect = p.GetComponent<UiRect>()) return rect->LocalRect();
  if (const Canvas* canvas = p.GetComponent<Canvas>()) return canvas->LocalRect();
  return {};
}

vec2 UiRect::AnchorPoint() const {
  const Rect parent = ParentRect();
  const vec2 low = parent.PointAt(_anchorMin), high = parent.PointAt(_anchorMax);
  return low + (high - low) * _pivot;
}

Rect UiRect::LocalRect() const {
  const Rect parent = ParentRect();
  const vec2 size = parent.PointAt(_anchorMax) - parent.PointAt(_anchorMin) + _sizeDelta;
  return {-size * _pivot, size * (vec2(1) - _pivot)};
}

Quad2 UiRect::ScreenCorners() const {
  const Quad3 world = WorldCorners(GetTransform(), LocalRect());
  return {vec2(world[0]), vec2(world[1]), vec2(world[2]), vec2(world[3])};
}

bool UiRect::MovedSincePlaced() const { return placed_ && GetTransform().LocalPosition() != placedAt_; }

void UiRect::Place() {
  _anchoredPosition = AnchoredPosition();
  Transform& t = GetTransform();
  const vec3 target(AnchorPoint() + _anchoredPosition, t.LocalPosition().z);
  if (t.LocalPosition() != target) t.SetLocalPosition(target);
  placedAt_ = target;
  placed_ = true;
}

void UiRect::LayoutIfActive() {
  // An inactive widget is placed when it is enabled, after whatever else sets it up.
  if (GetGameObject().ActiveInHierarchy()) Layout();
}

void UiRect::Layout() {
  Place();
  for (Transform* child : GetTransform().Children())
    if (UiRect* rect = child->GetGameObject().GetComponent<UiRect>()) rect->Layout();
}

}  // namespace engine::ui
