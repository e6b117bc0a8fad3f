#pragma once
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace engine::visual {

class MeshRenderer;

// The vertex shaders a material can name in place of the plain one, added once by the game
// before drawing. Each is the GLSL ES 3.00 text of a function
//   void Deform(inout vec3 position, inout vec3 normal)
// that moves a vertex in its mesh's space before it is placed; it may read the vertex's `aPivot`
// (its group's pivot, and the group in w) and the instance's `iParameters`. Those parameters are
// what `parameters` gives for each renderer when it is drawn, so nothing has to update them
// frame by frame.
class VertexShaders {
 public:
  using Parameters = vec4 (*)(const MeshRenderer& renderer);
  struct Shader {
    std::string_view deform;
    Parameters parameters = nullptr;
  };

  // Adds a shader, or replaces the one of that name. `deform` must outlive every renderer.
  static void Add(std::string name, std::string_view deform, Parameters parameters);
  // Null when no shader has that name.
  static const Shader* Find(std::string_view name);
};

}  // namespace engine::visual
