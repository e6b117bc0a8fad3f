#pragma once
#include <memory>
#include <string>

#include "engine/render/EglContext.h"
#include "engine/render/Framebuffer.h"

namespace engine::render {

// Somewhere to draw without a window: a surfaceless EGL context and an offscreen framebuffer.
class HeadlessSurface {
 public:
  // Null, with the reason in `why`, when headless drawing is not available here.
  static std::unique_ptr<HeadlessSurface> Create(int width, int height, std::string* why = nullptr);

  // Makes the offscreen framebuffer the target, at this size, once the frame drawn before is
  // finished: a run that draws every frame holds at most one in the driver.
  void Bind(int width, int height);
  int Width() const { return framebuffer_->Width(); }
  int Height() const { return framebuffer_->Height(); }

 private:
  HeadlessSurface(std::unique_ptr<EglContext> context, int width, int height);
  std::unique_ptr<EglContext> context_;
  std::unique_ptr<Framebuffer> framebuffer_;
};

}  // namespace engine::render
