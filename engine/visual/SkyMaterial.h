#pragma once
#include "engine/visual/Material.h"

namespace engine::visual {

// A sky: a gradient from the horizon (and everything below it) up to the zenith. Distant
// surfaces fade into the horizon colour, so the world melts into its sky.
class SkyMaterial : public Material {
 public:
  static void Reflect(data::TypeBuilder<SkyMaterial>& b);

  Color TopColor() const { return _topColor; }
  Color HorizonColor() const { return _horizonColor; }
  void SetColors(Color top, Color horizon) {
    _topColor = top;
    _horizonColor = horizon;
    SetColor(horizon);
  }

 private:
  Color _topColor{0.36f, 0.62f, 0.98f, 1};
  Color _horizonColor{0.80f, 0.92f, 1.0f, 1};
};

}  // namespace engine::visual
