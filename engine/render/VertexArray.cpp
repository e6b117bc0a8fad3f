/*
 * Owns a vertex array object and sets up per-instance attributes; glVertexAttribPointer records
 * into the bound vertex array which array buffer is bound at that moment, so bind both before
 * calling InstanceAttribute.
 */
#include "engine/render/VertexArray.h"

#include "engine/render/Gl.h"

namespace engine::render {

VertexArray::VertexArray() { glGenVertexArrays(1, &array_); }

VertexArray::~VertexArray() { glDeleteVertexArrays(1, &array_); }

void VertexArray::Bind() const { glBindVertexArray(array_); }

void InstanceAttribute(unsigned location, int floats, int stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
  glVertexAttribDivisor(location, 1);
}

}  // namespace engine::render
