#pragma once

namespace engine::render {

// A 2D texture with linear filtering, clamped at its edges. Rows are given top row first and
// sampled with v = 0 at the top row.
class Texture {
 public:
  enum class Format { Red, Rgba };
  Texture(int width, int height, Format format, const unsigned char* pixels);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  void Upload(const unsigned char* pixels);
  void Bind(int unit) const;

 private:
  unsigned texture_ = 0;
  int width_, height_;
  Format format_;
};

}  // namespace engine::render
