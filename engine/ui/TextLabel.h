#pragma once
#include "engine/ui/Label.h"

namespace engine::ui {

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
};

}  // namespace engine::ui
