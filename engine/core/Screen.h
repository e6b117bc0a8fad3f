#pragma once

namespace engine {

// Size of the drawing surface in pixels, set by the window or the headless target.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static float Dpi() { return dpi_; }
  static void Set(int width, int height, float dpi = 96.0f) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    dpi_ = dpi;
  }

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline float dpi_ = 96.0f;
};

}  // namespace engine
