/*
 * Sets the engine's target frame rate once, on Awake.
 */
#include "Services/FPSLock.h"

#include "engine/core/Time.h"

namespace Services {

void FPSLock::Awake() { engine::Time::SetTargetFrameRate(TargetFrameRate); }

}  // namespace Services
