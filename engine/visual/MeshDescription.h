#pragma once
#include "engine/math/Math.h"

namespace engine::visual {

// The procedural shapes a mesh renderer can draw. Every shape sits around its object's origin
// in the object's axes (x right, y up, z forward) unless it says otherwise.
enum class MeshShape {
  Box,       // `size` extents, centred
  Sphere,    // `radius`, centred
  Capsule,   // `radius`, `height` from end to end along y, centred
  Cylinder,  // `radius`, `height` along y, centred
  Plane,     // `size.x` by `size.z` in the x-z plane, facing up
  Quad,      // `size.x` by `size.y` in the x-y plane, facing -z (towards a camera behind it)
  Ring,      // a hoop in the x-y plane: `radius` outside, `innerRadius` inside, `size.z` deep
  Human,     // a little person `height` tall, feet at the origin, facing +z, posed when drawn
  TrackTube, // the half-pipe of a track, in the track object's space
};

// A shape and its sizes, as authored. Equal descriptions share one mesh.
struct MeshDescription {
  static constexpr int MinSegments = 3;
  static constexpr int MaxSegments = 64;

  MeshShape shape = MeshShape::Box;
  vec3 size{1};
  float radius = 0.5f;
  float height = 1;
  float innerRadius = 0.35f;
  int segments = 12;       // around round shapes
  float thickness = 0.25f;  // of the tube's wall

  bool operator==(const MeshDescription&) const = default;
};

}  // namespace engine::visual
