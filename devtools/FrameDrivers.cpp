/*
 * Passes each frame to the drivers in turn and joins their exit codes into one.
 */
#include "devtools/FrameDrivers.h"

#include <algorithm>

namespace devtools {

bool FrameDrivers::BeforeStep(engine::Scene& scene, int frame) {
  for (auto& driver : drivers_) {
    driver->BeforeStep(scene, frame);
    if (driver->Finished()) return false;
  }
  return true;
}

void FrameDrivers::AfterStep(engine::Scene& scene, int frame) {
  for (auto& driver : drivers_) driver->AfterStep(scene, frame);
}

int FrameDrivers::ExitCode() const {
  // Codes 0, 1 and 0 give 1; a run without drivers gives 0.
  int code = 0;
  for (const auto& driver : drivers_) code = std::max(code, driver->ExitCode());
  return code;
}

}  // namespace devtools
