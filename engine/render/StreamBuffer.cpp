/*
 * Owns one GL buffer whose whole storage is replaced by each upload, so nothing of a longer
 * earlier upload remains behind a shorter one.
 */
#include "engine/render/StreamBuffer.h"

#include "engine/render/Gl.h"

namespace engine::render {

StreamBuffer::StreamBuffer() { glGenBuffers(1, &buffer_); }

StreamBuffer::~StreamBuffer() { glDeleteBuffers(1, &buffer_); }

void StreamBuffer::Bind() const { glBindBuffer(GL_ARRAY_BUFFER, buffer_); }

void StreamBuffer::Upload(const void* data, size_t bytes) {
  Bind();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace engine::render
