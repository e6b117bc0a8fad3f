/*
 * Loads the scene named by the options and turns a failed load into a logged error and false.
 */
#include "app/SceneSetup.h"

#include "engine/core/Log.h"
#include "engine/data/SceneFile.h"

namespace app {

bool SetUpScene(engine::Scene& scene, const Options& options) {
  if (engine::data::LoadScene(scene, options.scene)) return true;
  engine::Log::Error("crowdslide: the scene file assets/" + options.scene + " cannot be used");
  return false;
}

}  // namespace app
