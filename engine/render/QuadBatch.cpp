/*
 * Stores each quad as four vertices and groups neighbours into runs that one indexed call can
 * draw. Add opens a new run only when a texture conflicts with the current one; Draw uploads all
 * vertices once, then binds each run's textures and draws its slice of the index buffer. Drawing
 * does not empty the batch, so Clear must come before the next set of quads.
 */
#include "engine/render/QuadBatch.h"

#include <cstddef>
#include <cstdint>

#include "engine/render/Gl.h"
#include "engine/render/Texture.h"

namespace engine::render {

QuadBatch::QuadBatch() { glGenBuffers(1, &indices_); }

QuadBatch::~QuadBatch() { glDeleteBuffers(1, &indices_); }

void QuadBatch::Clear() {
  vertices_.clear();
  runs_.clear();
}

void QuadBatch::Add(const QuadCorners& corners, Color color, QuadMode mode, vec2 size, float radius,
                    const Texture* texture) {
  const bool text = mode == QuadMode::Text;
  const bool image = mode == QuadMode::TexturedBox || mode == QuadMode::TexturedEllipse;
  const Texture* atlas = text ? texture : nullptr;
  const Texture* picture = image ? texture : nullptr;
  Run* run = runs_.empty() ? nullptr : &runs_.back();
  // A texture slot still empty in the run takes the new texture. Text with one atlas, then a
  // picture, then a plain box share a run; a second, different picture starts another.
  const bool fits = run && (!atlas || !run->atlas || run->atlas == atlas) &&
                    (!picture || !run->image || run->image == picture);
  if (!fits) {
    runs_.push_back({vertices_.size() / 4, 0, nullptr, nullptr});
    run = &runs_.back();
  }
  if (atlas) run->atlas = atlas;
  if (picture) run->image = picture;
  ++run->quads;

  const vec2 half = size * 0.5f;
  const std::array<vec2, 4> local{vec2{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
  const vec4 shape{static_cast<float>(mode), half.x, half.y, radius};
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({corners.position[i], corners.uv[i], color.ToVec4(), local[i], shape});
}

void QuadBatch::EnsureIndices(size_t quads) {
  if (quads <= indexedQuads_) return;
  // At least doubling keeps rebuilds rare: with 100 quads indexed, a need for 101 makes room for
  // 200.
  indexedQuads_ = std::max(quads, indexedQuads_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexedQuads_ * 6);
  for (std::uint32_t q = 0; q < indexedQuads_; ++q) {
    const std::uint32_t v = q * 4;
    // Quad 1 owns vertices 4 to 7 and gets the triangles 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
               indices.data(), GL_STATIC_DRAW);
}

void QuadBatch::Draw(DrawStats& stats) {
  if (vertices_.empty()) return;
  // The element buffer binding is part of the vertex array's state, so the array must be bound
  // before the indices.
  array_.Bind();
  EnsureIndices(vertices_.size() / 4);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  buffer_.Upload(vertices_.data(), vertices_.size() * sizeof(Vertex));
  auto attribute = [](GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  attribute(3, 2, offsetof(Vertex, local));
  attribute(4, 4, offsetof(Vertex, shape));
  for (const Run& run : runs_) {
    if (run.atlas) run.atlas->Bind(0);
    if (run.image) run.image->Bind(1);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(run.firstQuad * 6 * sizeof(std::uint32_t)));
    stats.Draw();
  }
  glBindVertexArray(0);
}

}  // namespace engine::render
