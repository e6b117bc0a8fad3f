#include "engine/visual/Environment.h"

#include "engine/core/Scene.h"
#include "engine/data/Assets.h"
#include "engine/data/SceneFile.h"
#include "engine/visual/Material.h"
#include "engine/visual/Sky.h"

namespace engine::visual {

Environment::Environment(Scene& scene) : sky_(scene.Service<Sky>()) {
  if (auto* file = scene.FindService<data::SceneFile>()) Load(*file);
}

void Environment::Load(const data::SceneFile& file) {
  // Only the keys the file gives change: each record starts from what this holds.
  file.ReadRecord("light", light);
  file.ReadRecord("fog", fog);
  if (sky_.Current()) return;
  if (auto path = file.PathSetting("sky", "the path of a sky material"))
    if (auto* material = data::Assets::Load<Material>(*path)) sky_.SetCurrent(material);
}

}  // namespace engine::visual
