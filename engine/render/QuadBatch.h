#pragma once
#include <array>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexArray.h"

namespace engine::render {

class Texture;

// How the quad shader fills a quad (see ShaderSources).
enum class QuadMode { RoundedBox = 0, Ellipse, TexturedBox, TexturedEllipse, Text };

// The corners of one flat quad: bottom-left, top-left, top-right, bottom-right.
struct QuadCorners {
  std::array<vec3, 4> position;
  std::array<vec2, 4> uv{vec2{0, 1}, {0, 0}, {1, 0}, {1, 1}};
};

// Collects flat quads in drawing order and draws them with as few calls as the textures allow:
// a run of quads shares one call while it needs no texture other than the run's font atlas and
// picture.
class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  void Clear();
  // `size` is the quad's width and height in the units its shape is measured in (pixels on
  // the screen, world units in the world), `radius` its corner radius in the same units.
  void Add(const QuadCorners& corners, Color color, QuadMode mode, vec2 size, float radius = 0,
           const Texture* texture = nullptr);
  bool Empty() const { return vertices_.empty(); }

  // Draws everything added with the quad program in use; the caller sets blending, depth and
  // the program's uniforms.
  void Draw(DrawStats& stats);

 private:
  struct Vertex {
    vec3 position;
    vec2 uv;
    vec4 color;
    vec2 local;
    vec4 shape;
  };
  struct Run {
    size_t firstQuad, quads;
    const Texture* atlas;
    const Texture* image;
  };

  void EnsureIndices(size_t quads);

  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  VertexArray array_;
  StreamBuffer buffer_;
  unsigned indices_ = 0;
  size_t indexedQuads_ = 0;
};

}  // namespace engine::render
