/*
 * Binds a level entry's template and sky to the names under which the level list's data sets them.
 */
#include "Level.h"

#include "engine/data/Registry.h"
#include "engine/visual/Material.h"

void Level::Reflect(engine::data::TypeBuilder<Level>& b) {
  b.Field("LevelPrefab", &Level::LevelPrefab, {.help = "The level template; its name must contain \"Level\"."})
      .Field("SkyboxMaterial", &Level::SkyboxMaterial, {.help = "The sky of this level; empty keeps the sky before."});
}
