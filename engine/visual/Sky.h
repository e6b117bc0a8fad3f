#pragma once
#include "engine/math/Math.h"

namespace engine {
class Scene;
}

namespace engine::visual {

class Material;

// The sky a scene is drawn under (scene.Service<Sky>()), set by each level that has one.
class Sky {
 public:
  struct Colors {
    Color top;
    Color horizon;
  };

  explicit Sky(Scene& /*scene*/) {}

  // Makes `skyMaterial` the sky from now on; null keeps the sky there is. A SkyMaterial gives
  // its gradient; any other material its colour at the top, a little lighter at the horizon.
  void SetCurrent(const Material* skyMaterial);
  // The current sky material; null until one is set.
  const Material* Current() const { return current_; }
  // The gradient of the current sky, or a clear day's when none was set.
  Colors CurrentColors() const;

 private:
  const Material* current_ = nullptr;
};

}  // namespace engine::visual
