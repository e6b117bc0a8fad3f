#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine::visual {

// Texture coordinates below zero mark a face that a material's pattern leaves plain.
inline constexpr vec2 NoPattern{-1, -1};

struct MeshVertex {
  vec3 position{0};
  vec3 normal{0, 1, 0};
  vec2 uv{0};
  // A material's own vertex shader may move groups of vertices together, each about its pivot
  // (the parts of a figure about their joints); group 0 is left where it is.
  vec3 pivot{0};
  float group = 0;
};

// A mesh ready to upload. Triangles are wound so that cross(b - a, c - a) points out of the
// surface; normals are one per face (flat shading) except on surfaces meant to look smooth.
// The bounds enclose every vertex, and every place a vertex shader may move one to.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  vec3 boundsCenter{0};
  float boundsRadius = 0;
  // For the soft round shadow under the object: its radius, and how far below the origin the
  // mesh's underside lies.
  float shadowRadius = 0;
  float underside = 0;
};

}  // namespace engine::visual
