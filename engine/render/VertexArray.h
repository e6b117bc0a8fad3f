#pragma once
#include <cstddef>

namespace engine::render {

// A vertex array object of its own, so a pass's attribute pointers stay apart from the others'.
class VertexArray {
 public:
  VertexArray();
  ~VertexArray();
  VertexArray(const VertexArray&) = delete;
  VertexArray& operator=(const VertexArray&) = delete;

  void Bind() const;

 private:
  unsigned array_ = 0;
};

// Points instanced float attributes at a bound array buffer: `floats` floats at `offset` bytes
// into each record of `stride` bytes, advancing once per instance.
void InstanceAttribute(unsigned location, int floats, int stride, std::size_t offset);

}  // namespace engine::render
