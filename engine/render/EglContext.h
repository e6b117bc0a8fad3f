#pragma once
#include <memory>
#include <string>

namespace engine::render {

// An OpenGL ES 3.0 context without any window, on Mesa's surfaceless EGL platform; it draws
// only into framebuffers of its own. Current from creation until it is destroyed; EGL shares
// one surfaceless display per process, so only one of these lives at a time.
class EglContext {
 public:
  // Null, with the reason in `why`, when EGL or a GLES 3 context is not available.
  static std::unique_ptr<EglContext> Create(std::string* why = nullptr);
  ~EglContext();
  EglContext(const EglContext&) = delete;
  EglContext& operator=(const EglContext&) = delete;

 private:
  EglContext() = default;
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace engine::render
