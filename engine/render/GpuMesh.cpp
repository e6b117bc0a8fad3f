/*
 * Copies a mesh into GL buffers and records in a vertex array how shaders read it. The constructor
 * does all the uploading and needs a current context; Bind then readies both vertices and indices.
 * The bounds and shadow measures stay on the CPU, so culling needs no mesh data.
 */
#include "engine/render/GpuMesh.h"

#include <cstddef>

#include "engine/render/Gl.h"

namespace engine::render {

static_assert(offsetof(visual::MeshVertex, group) == offsetof(visual::MeshVertex, pivot) + 3 * sizeof(float),
              "the pivot and the group are read as one vec4");

GpuMesh::GpuMesh(const visual::MeshData& data)
    : indexCount_(static_cast<int>(data.indices.size())),
      boundsCenter_(data.boundsCenter),
      boundsRadius_(data.boundsRadius),
      shadowRadius_(data.shadowRadius),
      underside_(data.underside) {
  using visual::MeshVertex;
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be bound by now. The vertex buffer is
  // remembered by each glVertexAttribPointer call instead.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  auto attribute = [](GLuint location, GLint size, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 2, offsetof(MeshVertex, uv));
  attribute(3, 4, offsetof(MeshVertex, pivot));  // the pivot and the group after it
  // Unbound so that an index buffer bound later elsewhere does not replace this mesh's.
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GpuMesh::Bind() const { glBindVertexArray(vertexArray_); }

}  // namespace engine::render
