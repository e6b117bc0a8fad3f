/*
 * Keeps the drawn renderers in parallel arrays that share one slot number, so Join and Leave must
 * treat every array alike.
 */
#include "engine/visual/MeshDrawList.h"

#include "engine/visual/Material.h"
#include "engine/visual/MeshRenderer.h"

namespace engine::visual {

Color MeshDrawList::ColorAt(std::uint32_t slot) const {
  if (hasOwnColor[slot]) return ownColors[slot];
  return materials[slot] ? materials[slot]->GetColor() : Color(1, 1, 1, 1);
}

void MeshDrawList::Join(MeshRenderer& renderer) {
  order_.Add(renderer, renderer.slot_);
  renderers.push_back(&renderer);
  // Held by pointer, so SetMesh needs no update here. The material and colour are copies, which
  // the renderer's setters must write as well.
  meshes.push_back(&renderer._mesh);
  materials.push_back(renderer._material);
  transforms.push_back(&renderer.GetTransform());
  ownColors.push_back(renderer._color);
  hasOwnColor.push_back(renderer._ownColor ? 1 : 0);
  renderer.list_ = this;
}

void MeshDrawList::Leave(MeshRenderer& renderer) {
  const std::uint32_t slot = renderer.slot_;
  MoveLastInto(renderers, slot);
  MoveLastInto(meshes, slot);
  MoveLastInto(materials, slot);
  MoveLastInto(transforms, slot);
  MoveLastInto(ownColors, slot);
  MoveLastInto(hasOwnColor, slot);
  order_.Remove(slot);
  // From here on the renderer's setters change its own fields only, as its slot no longer belongs
  // to it.
  renderer.list_ = nullptr;
}

}  // namespace engine::visual
