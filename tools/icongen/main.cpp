// Draws the game's icon (the same picture as packaging/crowdslide.svg: a sky, an orange slide and
// three little blue humans) as a PNG, so no binary image is kept in the repository.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Coverage of a shape at a pixel, from a signed distance in pixels (negative inside).
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
  return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Signed distance (roughly, in icon units) to a hump whose apex is at `top`, its feet at the bottom edge.
float Arch(float x, float y, float centre, float half, float top) {
  const float u = (x - centre) / half;
  if (std::abs(u) > 1) return 1;
  return (top + (256 - top) * u * u) - y;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: crowdslide_icongen SIZE OUT.png\n");
    return 2;
  }
  const int size = std::max(16, std::atoi(argv[1]));
  const float unit = 256.0f / static_cast<float>(size);
  std::vector<unsigned char> rgba(static_cast<size_t>(size) * size * 4);
  const Rgb skyTop{0.43f, 0.78f, 1}, skyBottom{0.79f, 0.93f, 1}, slide{1, 0.54f, 0.24f}, slideInner{1, 0.70f, 0.48f},
      human{0.18f, 0.42f, 0.87f};
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < size; ++px) {
      const float x = (static_cast<float>(px) + 0.5f) * unit, y = (static_cast<float>(py) + 0.5f) * unit;
      Rgb c = Mix(skyTop, skyBottom, y / 256);
      c = Mix(c, slide, Cover(Arch(x, y, 128, 88, 176) / unit));
      c = Mix(c, slideInner, Cover(Arch(x, y, 128, 44, 203) / unit));
      float body = std::min({Circle(x, y, 128, 120, 14), RoundedBox(x, y, 128, 156, 14, 20, 12), Circle(x, y, 92, 150, 10),
                             RoundedBox(x, y, 92, 176, 10, 14, 9), Circle(x, y, 164, 150, 10),
                             RoundedBox(x, y, 164, 176, 10, 14, 9)});
      c = Mix(c, human, Cover(body / unit));
      const float alpha = Cover(RoundedBox(x, y, 128, 128, 128, 128, 48) / unit);
      unsigned char* p = &rgba[(static_cast<size_t>(py) * size + px) * 4];
      p[0] = static_cast<unsigned char>(std::lround(c.r * 255));
      p[1] = static_cast<unsigned char>(std::lround(c.g * 255));
      p[2] = static_cast<unsigned char>(std::lround(c.b * 255));
      p[3] = static_cast<unsigned char>(std::lround(alpha * 255));
    }
  if (!stbi_write_png(argv[2], size, size, 4, rgba.data(), size * 4)) {
    std::fprintf(stderr, "crowdslide_icongen: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
