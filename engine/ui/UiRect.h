#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

// The rectangle of a screen-space widget, laid out from its parent's rectangle (another UiRect
// or the Canvas) in reference pixels:
//  - the anchors are fractions of the parent rectangle; with both equal the widget keeps its
//    size, apart they stretch it with the parent;
//  - the size is the anchors' span plus sizeDelta;
//  - the pivot is the fraction of the widget's own rectangle that sits at the anchors' point
//    (between the anchors, at the pivot fraction) plus anchoredPosition.
// The object's transform holds the result: its local position is the pivot in the parent's
// space, so its world position is the pivot in screen pixels and the transform's scale and
// rotation (tweens, punches) apply to the drawn and hit rectangle around the pivot. A move
// made through the transform (a tween, a dragged picture) is kept: the next layout reads it back
// as the new anchored position.
class UiRect final : public Component {
 public:
  static void Reflect(data::TypeBuilder<UiRect>& b);

  UiRect();
  ~UiRect() override;

  vec2 AnchorMin() const { return _anchorMin; }
  vec2 AnchorMax() const { return _anchorMax; }
  void SetAnchors(vec2 min, vec2 max);
  vec2 Pivot() const { return _pivot; }
  void SetPivot(vec2 pivot);
  vec2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(vec2 sizeDelta);
  vec2 AnchoredPosition() const;
  void SetAnchoredPosition(vec2 position);

  // The widget's rectangle in its own space (the pivot at the origin), in reference pixels.
  Rect LocalRect() const;
  // The same when its parent's rectangle is `parent`.
  Rect LocalRectIn(const Rect& parent) const;
  // The drawn rectangle in screen pixels, in the order of Quad2.
  Quad2 ScreenCorners() const;

  // Places this object's transform, then lays out the rectangles below it (their positions
  // follow this size).
  void Layout();
  // Places this object's transform alone, against its parent's rectangle `parent`: for a pass
  // that walks the parents first and so knows their rectangles already.
  void PlaceIn(const Rect& parent);
  // Counts the setters' changes, so that such a pass can tell whether any came since it last
  // placed this rectangle.
  std::uint32_t Edits() const { return edits_; }
  // The transform is where the last placement put it.
  bool StillPlaced() const { return placed_ && !MovedSincePlaced(); }

  void OnEnable() override { Layout(); }

 private:
  Rect ParentRect() const;
  void FindParent() const;
  vec2 AnchorPointIn(const Rect& parent) const;  // the anchors' point at the pivot fraction
  bool MovedSincePlaced() const;
  void LayoutIfActive();

  vec2 _anchorMin{0.5f};
  vec2 _anchorMax{0.5f};
  vec2 _pivot{0.5f};
  vec2 _anchoredPosition{0};
  vec2 _sizeDelta{100, 100};
  vec3 placedAt_{0};  // the local position the last layout wrote
  bool placed_ = false;
  std::uint32_t edits_ = 0;
  // The parent's UiRect or Canvas, looked up again only when the scene's tree or the number of
  // the parent's components changed since: the lookup casts every component of the parent.
  mutable std::uint64_t parentTree_ = 0;
  mutable const UiRect* parentRect_ = nullptr;
  mutable const Canvas* parentCanvas_ = nullptr;
  mutable size_t parentComponents_ = 0;
};

}  // namespace engine::ui
