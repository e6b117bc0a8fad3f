#pragma once
#include "engine/core/Prefab.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::visual {
class Material;
}

// One entry of the level list: the whole level as a template, and its sky (may be empty).
struct Level {
  const engine::Prefab* LevelPrefab = nullptr;
  const engine::visual::Material* SkyboxMaterial = nullptr;

  static void Reflect(engine::data::TypeBuilder<Level>& b);
};
