#pragma once
#include "engine/ui/Label.h"

namespace engine::ui {

// A label in the 3D world at its object's placement: the text lies in the object's x-y plane,
// upright along its y axis, aligned around its origin (centre and middle put the origin in the
// middle of the text), with the font size in world units. It reads left to right for a viewer
// looking along the object's forward, as the camera looks down the track at a portal's label.
class WorldTextLabel final : public Label {
 public:
  WorldTextLabel() : Label(1) {}

 protected:
  Rect Box() const override { return {}; }
};

}  // namespace engine::ui
