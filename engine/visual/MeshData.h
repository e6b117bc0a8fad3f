#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine::visual {

// Parts of the human figure, each turned about its own joint when the figure is posed.
enum class BodyPart : int { None = 0, Torso, Head, LeftArm, RightArm, LeftLeg, RightLeg };

// Texture coordinates below zero mark a face that a material's pattern leaves plain.
inline constexpr vec2 NoPattern{-1, -1};

struct MeshVertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  vec2 uv{0};
  vec3 joint{0};  // the pivot of the vertex's body part
  float part = 0;  // a BodyPart
};

// A mesh ready to upload. Triangles are wound so that cross(b - a, c - a) points out of the
// surface; normals are one per face (flat shading) except on surfaces meant to look smooth.
// The bounds enclose every vertex.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vec3 boundsCenter{0};
  float boundsRadius = 0;
};

}  // namespace engine::visual
