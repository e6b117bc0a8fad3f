#pragma once

namespace engine::render {

// A 2D texture with linear filtering, clamped at its edges. Rows are given top row first and
// sampled with v = 0 at the top row. A mipmapped texture keeps its shape when drawn much smaller
// than it is (text far away) instead of dropping the thin parts that fall between samples; its
// smaller levels stop at MaxMipLevel, before neighbouring images in an atlas run together.
class Texture {
 public:
  enum class Format { Red, Rgba };
  static constexpr int MaxMipLevel = 3;
  Texture(int width, int height, Format format, const unsigned char* pixels, bool mipmapped = false);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Upload(const unsigned char* pixels);
  void Bind(int unit) const;

 private:
  unsigned texture_ = 0;
  int width_, height_;
  Format format_;
  bool mipmapped_;
};

}  // namespace engine::render
