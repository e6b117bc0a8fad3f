#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/SceneOrder.h"
#include "engine/math/Math.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace engine::visual {

class Material;
class MeshRenderer;
struct MeshDescription;

// The mesh renderers a scene draws (scene.Service<MeshDrawList>()): every enabled one on an
// active object joins when it goes live and leaves when it stops, and its setters keep its slot
// up to date, so drawing reads these arrays and never walks the scene. All arrays are indexed by
// slot; Order() gives the slots in scene order. The per-instance parameters of a material's own
// vertex shader are asked of the renderer when it is drawn (see VertexShaders).
class MeshDrawList {
 public:
  explicit MeshDrawList(Scene& scene) : order_(scene) {}
  MeshDrawList(const MeshDrawList&) = delete;
  MeshDrawList& operator=(const MeshDrawList&) = delete;

  // Slots in scene order, without the renderers of objects that go at the end of this frame.
  const std::vector<std::uint32_t>& Order() { return order_.Staying(); }
  std::uint32_t Size() const { return order_.Size(); }
  // The renderer's own colour when it has one, else its material's (white without a material),
  // read now: a shared material may change its colour.
  Color ColorAt(std::uint32_t slot) const;

  std::vector<const MeshRenderer*> renderers;
  std::vector<const MeshDescription*> meshes;
  std::vector<const Material*> materials;
  std::vector<const Transform*> transforms;
  std::vector<Color> ownColors;
  std::vector<std::uint8_t> hasOwnColor;

 private:
  friend class MeshRenderer;
  void Join(MeshRenderer& renderer);
  void Leave(MeshRenderer& renderer);

  SceneOrder order_;
};

}  // namespace engine::visual
