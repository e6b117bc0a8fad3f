/*
 * Keeps an offscreen colour and depth-stencil target. The GL names are made once and live until
 * the destructor, while Allocate gives them storage, at first and after each Resize that changes
 * the size. All of it needs a current GL context.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/render/Gl.h"

namespace engine::render {

// A side of zero cannot make a complete framebuffer, so 0x600 becomes 1x600.
Framebuffer::Framebuffer(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depthStencil_);
  Allocate();
}

Framebuffer::~Framebuffer() {
  glDeleteRenderbuffers(1, &depthStencil_);
  glDeleteRenderbuffers(1, &color_);
  glDeleteFramebuffers(1, &framebuffer_);
}

void Framebuffer::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void Framebuffer::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Compared after clamping, so that asking a 1x1 buffer for 0x0 allocates nothing and keeps the
  // picture.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  Allocate();
}

// Leaves the framebuffer bound, its contents undefined.
void Framebuffer::Allocate() {
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw Error("the offscreen framebuffer of " + std::to_string(width_) + "x" + std::to_string(height_) +
                " is not complete");
}

}  // namespace engine::render
