/*
 * Refills a frame's lists with pointers to the scene's drawables, sorting world labels into plain
 * and overlay ones. The pointers are borrowed, so they serve only while the scene's lists keep
 * those items in place.
 */
#include "engine/render/SceneItems.h"

#include "engine/core/SceneList.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/WorldTextLabel.h"
#include "engine/visual/MeshDrawList.h"

namespace engine::render {
namespace {

template <class T, class Out>
void Gather(Scene& scene, std::vector<Out*>& out) {
  // Emptied before the lookup, so that a scene without this service does not keep pointers from an
  // earlier Collect.
  out.clear();
  auto* list = scene.FindService<SceneList<T>>();
  if (!list) return;
  for (std::uint32_t slot : list->Staying()) out.push_back(&list->At(slot));
}

}  // namespace

void SceneItems::Collect(Scene& scene) {
  meshes = scene.FindService<visual::MeshDrawList>();
  meshOrder = meshes ? std::span<const std::uint32_t>(meshes->Order()) : std::span<const std::uint32_t>();
  labels.clear();
  overlayLabels.clear();
  if (auto* list = scene.FindService<SceneList<ui::WorldTextLabel>>())
    for (std::uint32_t slot : list->Staying()) {
      ui::WorldTextLabel& label = list->At(slot);
      (label.Overlay() ? overlayLabels : labels).push_back(&label);
    }
  Gather<fx::ParticleEffect>(scene, particles);
  Gather<ui::Sprite>(scene, sprites);
  Gather<ui::SpriteMask>(scene, masks);
}

}  // namespace engine::render
