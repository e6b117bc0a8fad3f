#pragma once
#include <algorithm>
#include <string>

#include "engine/math/Math.h"

namespace engine::visual {

// A shape and its sizes, as authored. `shape` names one of the MeshShapes: the engine's own
// (Box, Sphere, Capsule, Cylinder, Plane, Quad, Ring) or one the game adds. Equal descriptions
// share one mesh.
struct MeshDescription {
  static constexpr int MinSegments = 3;
  static constexpr int MaxSegments = 64;

  std::string shape = "Box";
  vec3 size{1};
  float radius = 0.5f;
  float height = 1;
  float innerRadius = 0.35f;
  int segments = 12;       // around round shapes
  float thickness = 0.25f;  // of a wall

  // The segments kept within the limits.
  int Segments() const { return std::clamp(segments, MinSegments, MaxSegments); }

  bool operator==(const MeshDescription&) const = default;
};

}  // namespace engine::visual
