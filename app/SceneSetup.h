#pragma once
#include "app/Options.h"

namespace engine {
class Scene;
}

namespace app {

// Fills a new scene from the scene file the options name; false (after logging) when the scene
// file cannot be used at all.
bool SetUpScene(engine::Scene& scene, const Options& options);

}  // namespace app
