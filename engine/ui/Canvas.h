#pragma once
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// The root of a screen-space interface. It sits on a root object of the scene and places that
// object so that its own space is laid out in reference pixels: the origin at the screen's
// bottom-left corner and one unit ScaleFactor() screen pixels. The whole reference resolution
// always fits on the screen (the smaller of the width and height ratios wins), so a portrait
// layout stays whole in a landscape window and the spare room goes to the longer side.
// Higher sorting orders are drawn later, on top, and are hit first.
class Canvas final : public Component {
 public:
  static void Reflect(data::TypeBuilder<Canvas>& b);

  Canvas();
  ~Canvas() override;

  vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(vec2 resolution) { _referenceResolution = resolution; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  float ScaleFactor() const;
  // The canvas's rectangle in its own space: (0, 0) to the screen size in reference pixels.
  Rect LocalRect() const;
  // Places the canvas object for the current screen size.
  void Layout();

  void Awake() override;
  void OnEnable() override { Layout(); }

 private:
  vec2 _referenceResolution{1080, 1920};
  int _sortingOrder = 0;
};

}  // namespace engine::ui
