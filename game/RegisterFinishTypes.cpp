/*
 * Registers the obstacle motion parts and the finish area's pieces, all of them as components.
 * Each is entered under a text name, most with a Reflect function for their authored fields. The
 * motion parts come first, then the finish pieces, and the function leaves nothing behind but the
 * entries in the registry it is given.
 */
#include "Game/LevelFinish/Fans.h"
#include "Game/LevelFinish/Finish.h"
#include "Game/LevelFinish/Pool.h"
#include "Game/LevelFinish/Stair.h"
#include "Game/Obstacles/HideTrigger.h"
#include "Game/Obstacles/ModularMotion/BarrelRoll.h"
#include "Game/Obstacles/ModularMotion/PeriodicMover.h"
#include "Game/Obstacles/ModularMotion/PeriodicRotator.h"
#include "Game/Obstacles/ModularMotion/Rotator.h"
#include "Game/Obstacles/ModularMotion/StopMotionOnLose.h"
#include "RegisterTypes.h"
#include "engine/data/Registry.h"

namespace game {

void RegisterFinishTypes(engine::data::Registry& registry) {
  using namespace Game;
  // The text name leaves out the namespaces, so two classes with the same short name need
  // different strings even though C++ tells them apart.
  registry.Component<Obstacles::ModularMotion::BarrelRoll>("BarrelRoll", &Obstacles::ModularMotion::BarrelRoll::Reflect);
  registry.Component<Obstacles::ModularMotion::PeriodicMover>("PeriodicMover",
                                                             &Obstacles::ModularMotion::PeriodicMover::Reflect);
  registry.Component<Obstacles::ModularMotion::PeriodicRotator>("PeriodicRotator",
                                                               &Obstacles::ModularMotion::PeriodicRotator::Reflect);
  registry.Component<Obstacles::ModularMotion::Rotator>("Rotator", &Obstacles::ModularMotion::Rotator::Reflect);
  // No Reflect is passed, so this component is attached by name and has no fields set through the
  // registry.
  registry.Component<Obstacles::ModularMotion::StopMotionOnLose>("StopMotionOnLose");
  registry.Component<Obstacles::HideTrigger>("HideTrigger", &Obstacles::HideTrigger::Reflect);

  // "Pool" names the object pooler's pool asset; the finish pool is authored as "FinishPool".
  registry.Component<LevelFinish::Pool>("FinishPool");
  registry.Component<LevelFinish::Finish>("Finish", &LevelFinish::Finish::Reflect);
  registry.Component<LevelFinish::Stair>("Stair", &LevelFinish::Stair::Reflect);
  registry.Component<LevelFinish::Fans>("Fans", &LevelFinish::Fans::Reflect);
}

}  // namespace game
