#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Math.h"
#include "engine/visual/MeshData.h"
#include "engine/visual/MeshDescription.h"

namespace engine::track {
class Track;
}

namespace engine::visual {

class MeshRenderer;

// The shapes a mesh description can name, each made by a function of the description. The
// engine's own are there from the start; a game adds its special meshes once, before drawing.
// A shape is either made from the description alone, one mesh shared by every renderer with an
// equal description, or made along a track, one mesh per track, rebuilt when the track changes
// and drawn at the track's placement.
//
// A shape made from its description may have a far figure: beyond `beyond` times the radius of
// its bounds from the camera (so at the same size on the screen whatever the shape's size), an
// opaque renderer of it is drawn as a quad facing the camera on which its impostor draws the
// figure, in the draw of the sky and the round shadows. Where thousands of copies stand far off,
// as in a crowd, their vertices would be most of a frame's work.
//
// An impostor is two pieces of GLSL ES 3.00. The vertex one defines
//   vec4 ImpostorBox(vec3 across, vec3 upward, vec4 parameters)
// which gets the quad's x and y axes in the mesh's own axes and returns the figure's extent on the
// quad (its lowest x and y, then its highest, in the mesh's units from its origin); it may set flat
// outputs of its own. The fragment one defines
//   bool ImpostorSurface(vec2 local, out vec3 normal)
// which says whether the figure covers a point of that quad and its surface's normal there (x and
// y along the quad, z towards the camera). `parameters` is what `parameters` gives for the
// renderer. The quads are drawn far to near after the shadows, tested against the depth of the
// opaque meshes but writing none; one impostor's figures are drawn in a frame, the far renderers of
// any other shape with its own impostor keep their mesh.
class MeshShapes {
 public:
  using Build = MeshData (*)(const MeshDescription&);
  using BuildAlongTrack = MeshData (*)(const track::Track&, const MeshDescription&);
  using Parameters = vec4 (*)(const MeshRenderer& renderer);
  struct Impostor {
    std::string_view vertex, fragment;  // must outlive every renderer
    Parameters parameters = nullptr;
  };
  struct Far {
    const Impostor* impostor = nullptr;  // null: the mesh at every distance; must outlive every renderer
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
