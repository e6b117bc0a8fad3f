#pragma once
#include "engine/core/SceneList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Label.h"

namespace engine::ui {

// A label in the 3D world at its object's placement: the text lies in the object's x-y plane,
// upright along its y axis, aligned around its origin (centre and middle put the origin in the
// middle of the text), with the font size in world units. It reads left to right for a viewer
// looking along the object's forward, as the camera looks down the track at a portal's label.
//
// An overlay label is drawn after the whole world, so no geometry ever covers it (a figure the
// player must always read); a backing colour with any opacity puts a rounded plate behind the
// text. Drawn while it is a member of its scene's SceneList<WorldTextLabel>: enabled on an
// active object.
class WorldTextLabel final : public Label {
 public:
  WorldTextLabel() : Label(1) {}

  static void Reflect(data::TypeBuilder<WorldTextLabel>& b);

  bool Overlay() const { return _overlay; }
  void SetOverlay(bool overlay) { _overlay = overlay; }
  Color Backing() const { return _backing; }
  void SetBacking(Color backing) { _backing = backing; }

  void OnEnable() override { listed_.Join(*this); }
  void OnDisable() override { listed_.Leave(); }

 protected:
  Rect Box() const override { return {}; }

 private:
  bool _overlay = false;
  Color _backing{0, 0, 0, 0};
  SceneList<WorldTextLabel>::Membership listed_;
};

}  // namespace engine::ui
