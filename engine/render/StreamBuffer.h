#pragma once
#include <cstddef>

namespace engine::render {

// A vertex buffer refilled every frame. Each upload hands the driver fresh storage, so the
// frame being drawn never waits for the previous one to finish with it.
class StreamBuffer {
 public:
  StreamBuffer();
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Leaves the buffer bound to GL_ARRAY_BUFFER.
  void Upload(const void* data, size_t bytes);
  void Bind() const;

 private:
  unsigned buffer_ = 0;
};

}  // namespace engine::render
