#include "engine/render/HeadlessSurface.h"

#include "engine/render/Gl.h"

namespace engine::render {

std::unique_ptr<HeadlessSurface> HeadlessSurface::Create(int width, int height, std::string* why) {
  auto context = EglContext::Create(why);
  if (!context) return nullptr;
  return std::unique_ptr<HeadlessSurface>(new HeadlessSurface(std::move(context), width, height));
}

HeadlessSurface::HeadlessSurface(std::unique_ptr<EglContext> context, int width, int height)
    : context_(std::move(context)), framebuffer_(std::make_unique<Framebuffer>(width, height)) {
  framebuffer_->Bind();
}

void HeadlessSurface::Bind(int width, int height) {
  // Nothing shows a headless frame, so nothing else paces the driver: without this wait it
  // queues every frame asked for, and their memory, however far it falls behind.
  glFinish();
  framebuffer_->Resize(width, height);
  framebuffer_->Bind();
}

}  // namespace engine::render
