#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"

namespace engine::track {
class Track;
}

namespace engine::visual {

// The shapes a mesh description can name, each made by a function of the description. The
// engine's own are there from the start; a game adds its special meshes once, before drawing.
// A shape is either made from the description alone, one mesh shared by every renderer with an
// equal description, or made along a track, one mesh per track, rebuilt when the track changes
// and drawn at the track's placement.
//
// A shape made from its description may have a coarser mesh for far away, drawn in place of the
// full one once the renderer's distance from the camera is more than `beyond` times the radius
// of its bounds (so at the same size on the screen whatever the shape's size). Where thousands of
// copies stand far off, as in a crowd, their vertices are most of a frame's work.
class MeshShapes {
 public:
  using Build = MeshData (*)(const MeshDescription&);
  using BuildAlongTrack = MeshData (*)(const track::Track&, const MeshDescription&);
  struct Far {
    Build build = nullptr;  // null: no coarser mesh
    float beyond = 0;
  };
  struct Shape {
    Build build = nullptr;                      // set for a shape made from its description
    BuildAlongTrack buildAlongTrack = nullptr;  // set for a shape made along a track
    Far far;
  };

  // Adds a shape, or replaces the one of that name.
  static void Add(std::string name, Build build) { Add(std::move(name), build, Far{}); }
  static void Add(std::string name, Build build, Far far);
  static void AddAlongTrack(std::string name, BuildAlongTrack build);
  // Null when no shape has that name.
  static const Shape* Find(std::string_view name);
};

}  // namespace engine::visual
