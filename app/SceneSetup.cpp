#include "app/SceneSetup.h"

namespace app {

bool SetUpScene(engine::Scene& /*scene*/, const Options& /*options*/) { return true; }

}  // namespace app
