/*
 * Turns anchors, pivot and size into a local rectangle and a position for the transform. Placing
 * finds the anchors' point in the parent's rectangle, adds the anchored position and writes the
 * sum, remembering it so that a later move made elsewhere can be told apart. The setters count an
 * edit and, on an active object, lay out the subtree at once. UiSystem's pass calls PlaceIn
 * directly with parent rectangles it already knows.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

UiRect::UiRect() { UiSystem::WidgetsChanged(); }

UiRect::~UiRect() { UiSystem::WidgetsChanged(); }

void UiRect::SetAnchors(vec2 min, vec2 max) {
  const vec2 keep = AnchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  _anchoredPosition = keep;
  // UiSystem's pass keeps a copy of this rectangle for the children and would go on using the old
  // one without this count.
  ++edits_;
  LayoutIfActive();
}

void UiRect::SetPivot(vec2 pivot) {
  const vec2 keep = AnchoredPosition();
  _pivot = pivot;
  _anchoredPosition = keep;
  ++edits_;
  LayoutIfActive();
}

void UiRect::SetSizeDelta(vec2 sizeDelta) {
  const vec2 keep = AnchoredPosition();
  _sizeDelta = sizeDelta;
  _anchoredPosition = keep;
  ++edits_;
  LayoutIfActive();
}

vec2 UiRect::AnchoredPosition() const {
  return MovedSincePlaced() ? vec2(GetTransform().LocalPosition()) - AnchorPointIn(ParentRect()) : _anchoredPosition;
}

void UiRect::SetAnchoredPosition(vec2 position) {
  _anchoredPosition = position;
  placed_ = false;  // the transform's current position is no longer the one to keep
  ++edits_;
  LayoutIfActive();
}

void UiRect::FindParent() const {
  const Transform* parent = GetTransform().Parent();
  parentTree_ = GetGameObject().GetScene().TreeVersion();
  // Cleared before the early return, so that a root object keeps no pointer to a former parent.
  parentRect_ = nullptr;
  parentCanvas_ = nullptr;
  parentComponents_ = 0;
  if (!parent) return;
  // Components are only ever added, never taken off an object that stays: their count says
  // whether one came since.
  const GameObject& p = parent->GetGameObject();
  parentComponents_ = p.Components().size();
  parentRect_ = p.GetComponent<UiRect>();
  // On an object with both, the UiRect wins over the Canvas.
  if (!parentRect_) parentCanvas_ = p.GetComponent<Canvas>();
}

Rect UiRect::ParentRect() const {
  // The same tree means the same parent, alive: it would have taken this object along.
  const Transform* parent = GetTransform().Parent();
  if (parentTree_ != GetGameObject().GetScene().TreeVersion() ||
      (parent && parent->GetGameObject().Components().size() != parentComponents_))
    FindParent();
  // The parent works its rectangle out the same way, so one call climbs as far as the canvas.
  if (parentRect_) return parentRect_->LocalRect();
  if (parentCanvas_) return parentCanvas_->LocalRect();
  return {};
}

// In a parent from -500 to 500, anchors 0.2 and 0.6 lie at -300 and 100; pivot 0.5 gives -100.
vec2 UiRect::AnchorPointIn(const Rect& parent) const {
  const vec2 low = parent.PointAt(_anchorMin), high = parent.PointAt(_anchorMax);
  return low + (high - low) * _pivot;
}

Rect UiRect::LocalRect() const { return LocalRectIn(ParentRect()); }

// In a parent 1000 wide, anchors 0 and 1 with a delta of -40 give 960; pivot 0.25 puts the edges
// at -240 and 720.
Rect UiRect::LocalRectIn(const Rect& parent) const {
  const vec2 size = parent.PointAt(_anchorMax) - parent.PointAt(_anchorMin) + _sizeDelta;
  return {-size * _pivot, size * (vec2(1) - _pivot)};
}

Quad2 UiRect::ScreenCorners() const {
  const Quad3 world = WorldCorners(GetTransform(), LocalRect());
  return {vec2(world[0]), vec2(world[1]), vec2(world[2]), vec2(world[3])};
}

bool UiRect::MovedSincePlaced() const { return placed_ && GetTransform().LocalPosition() != placedAt_; }

void UiRect::PlaceIn(const Rect& parent) {
  const vec2 anchor = AnchorPointIn(parent);
  Transform& t = GetTransform();
  // Placed at 120 from an anchor at 100 and then moved to 150, the widget takes 50 as its anchored
  // position. This must come before the target is computed, or the move would be undone.
  if (MovedSincePlaced()) _anchoredPosition = vec2(t.LocalPosition()) - anchor;
  const vec3 target(anchor + _anchoredPosition, t.LocalPosition().z);
  if (t.LocalPosition() != target) t.SetLocalPosition(target);
  placedAt_ = target;
  placed_ = true;
}

void UiRect::LayoutIfActive() {
  // An inactive widget is placed when it is enabled, after whatever else sets it up.
  if (GetGameObject().ActiveInHierarchy()) Layout();
}

void UiRect::Layout() {
  PlaceIn(ParentRect());
  // A child without a UiRect ends the walk there, even when rectangles lie below it.
  for (Transform* child : GetTransform().Children())
    if (UiRect* rect = child->GetGameObject().GetComponent<UiRect>()) rect->Layout();
}

}  // namespace engine::ui
