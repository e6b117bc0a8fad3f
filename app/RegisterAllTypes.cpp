/*
 * Hands the one global registry by reference to each engine module's registration function in
 * turn, then to the game's. Everything the calls add gathers in that single object, which other
 * code reaches through the same Registry::Global(). The data module goes first and the game last.
 */
#include "app/RegisterAllTypes.h"

#include "RegisterTypes.h"
#include "engine/anim/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/data/RegisterTypes.h"
#include "engine/data/Registry.h"
#include "engine/fx/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/track/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/visual/RegisterTypes.h"

namespace app {

void RegisterAllTypes() {
  auto& registry = engine::data::Registry::Global();
  engine::data::RegisterTypes(registry);
  engine::camera::RegisterTypes(registry);
  engine::anim::RegisterTypes(registry);
  engine::track::RegisterTypes(registry);
  engine::physics::RegisterTypes(registry);
  engine::fx::RegisterTypes(registry);
  engine::audio::RegisterTypes(registry);
  engine::ui::RegisterTypes(registry);
  engine::visual::RegisterTypes(registry);
  game::RegisterTypes(registry);
}

}  // namespace app
