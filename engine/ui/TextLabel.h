#pragma once
#include <cstddef>

#include "engine/ui/Label.h"

namespace engine::ui {

class UiRect;

// A label on a screen-space canvas: aligned inside its object's UiRect, sized in reference
// pixels, drawn in the canvas's order and faded by the groups above it. It never takes the
// pointer: a label on a button lets the button's image take the press.
class TextLabel final : public Label {
 public:
  TextLabel() : Label(48) {}

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Rect Box() const override;

 private:
  // The object's UiRect, looked up again only once the object has more components: it is read
  // every time the label is drawn.
  mutable const UiRect* rect_ = nullptr;
  mutable size_t components_ = 0;
};

}  // namespace engine::ui
