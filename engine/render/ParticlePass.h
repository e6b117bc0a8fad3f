#pragma once
#include <span>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DrawStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/VertexArray.h"

namespace engine::fx {
class ParticleEffect;
}

namespace engine::render {

struct Lighting;
struct View;

// Every live particle of every effect as a round billboard facing the camera, in one draw.
class ParticlePass {
 public:
  ParticlePass();
  void Draw(std::span<const fx::ParticleEffect* const> effects, const View& view, const Lighting& lighting,
            DrawStats& stats);

 private:
  struct Instance {
    vec4 position;  // world, size
    vec4 color;
  };
  ShaderProgram program_;
  VertexArray array_;
  StreamBuffer buffer_;
  std::vector<Instance> instances_;
};

}  // namespace engine::render
