#pragma once
#include "engine/render/DrawStats.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/VertexArray.h"

namespace engine::render {

struct Lighting;
struct View;

// The sky's gradient behind everything, one screen-filling triangle.
class SkyPass {
 public:
  SkyPass();
  void Draw(const View& view, const Lighting& lighting, DrawStats& stats);

 private:
  ShaderProgram program_;
  VertexArray array_;
};

}  // namespace engine::render
