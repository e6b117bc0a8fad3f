#pragma once

namespace engine::render {

// An offscreen colour buffer (8-bit RGBA) with depth and stencil, for drawing without a window.
class Framebuffer {
 public:
  Framebuffer(int width, int height);
  ~Framebuffer();
  Framebuffer(const Framebuffer&) = delete;
  Framebuffer& operator=(const Framebuffer&) = delete;

  // Makes it the target of drawing and reading.
  void Bind() const;
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void Allocate();

  int width_, height_;
  unsigned framebuffer_ = 0, color_ = 0, depthStencil_ = 0;
};

}  // namespace engine::render
