/*
 * Listens for the loss of a level, then disables the motion components across the whole scene and,
 * a frame later, asks the humans to return to the pool. StopAll does the first part at once and
 * leaves the second to a routine on this component, which is not among those it disables.
 */
#include "Game/Obstacles/ModularMotion/StopMotionOnLose.h"

#include "Game/Obstacles/ModularMotion/BarrelRoll.h"
#include "Game/Obstacles/ModularMotion/PeriodicMover.h"
#include "Game/Obstacles/ModularMotion/PeriodicRotator.h"
#include "Game/Obstacles/ModularMotion/Rotator.h"
#include "Game/HumanComponents/Human.h"
#include "LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Game::Obstacles::ModularMotion {

namespace {

template <class Motion>
void Stop(engine::Scene& scene) {
  for (Motion* motion : scene.FindObjectsOfType<Motion>()) motion->SetEnabled(false);
}

}  // namespace

void StopMotionOnLose::Start() {
  if (LevelManager* levels = LevelManager::Default()) levels->OnLevelLose.Add(this, &StopMotionOnLose::StopAll);
}

// Mirrors Start so that the event keeps no handler to a destroyed component; the manager may
// already be gone.
void StopMotionOnLose::OnDestroy() {
  if (LevelManager* levels = LevelManager::Default()) levels->OnLevelLose.Remove(this, &StopMotionOnLose::StopAll);
}

void StopMotionOnLose::StopAll() {
  engine::Scene& scene = GetGameObject().GetScene();
  Stop<BarrelRoll>(scene);
  Stop<PeriodicMover>(scene);
  Stop<PeriodicRotator>(scene);
  Stop<Rotator>(scene);
  StartRoutine(PoolHumansOut());
}

engine::Routine StopMotionOnLose::PoolHumansOut() {
  co_await engine::NextFrame{};
  // The search comes after the wait, so it sees the humans as they are once the loss has been
  // dealt with.
  for (auto* human : GetGameObject().GetScene().FindObjectsOfType<HumanComponents::Human>()) human->ReturnToPoolIfOut();
}

}  // namespace Game::Obstacles::ModularMotion
