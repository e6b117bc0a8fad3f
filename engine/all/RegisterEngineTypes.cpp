/*
 * Passes one registry through the registration function of each module, starting with data and
 * ending with visual. A new module has to be added by hand, below the modules whose types its own
 * registration refers to.
 */
#include "engine/all/RegisterEngineTypes.h"

#include "engine/anim/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/camera/RegisterTypes.h"
#include "engine/data/RegisterTypes.h"
#include "engine/fx/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"
#include "engine/track/RegisterTypes.h"
#include "engine/ui/RegisterTypes.h"
#include "engine/visual/RegisterTypes.h"

namespace engine {

void RegisterEngineTypes(data::Registry& registry) {
  data::RegisterTypes(registry);
  camera::RegisterTypes(registry);
  anim::RegisterTypes(registry);
  track::RegisterTypes(registry);
  physics::RegisterTypes(registry);
  fx::RegisterTypes(registry);
  audio::RegisterTypes(registry);
  ui::RegisterTypes(registry);
  visual::RegisterTypes(registry);
}

}  // namespace engine
