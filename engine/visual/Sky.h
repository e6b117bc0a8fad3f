#pragma once
#include "engine/math/Math.h"

namespace engine::visual {

class Material;

// The sky the whole game is drawn under, set by each level that has one.
class Sky {
 public:
  struct Colors {
    Color top;
    Color horizon;
  };

  // Makes `skyMaterial` the sky from now on; null keeps the sky there is. A SkyMaterial gives
  // its gradient; any other material its colour at the top, a little lighter at the horizon.
  static void SetCurrent(const Material* skyMaterial);
  // The current sky material; null until one is set.
  static const Material* Current() { return current_; }
  // The gradient of the current sky, or a clear day's when none was set.
  static Colors CurrentColors();
  // Back to no sky (tests, a new run).
  static void Reset() { current_ = nullptr; }

 private:
  static inline const Material* current_ = nullptr;
};

}  // namespace engine::visual
