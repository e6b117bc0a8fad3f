/*
 * Runs each area's registration on one shared registry, then adds the figures, which take none.
 */
#include "RegisterTypes.h"

namespace game {

void RegisterTypes(engine::data::Registry& registry) {
  RegisterFoundationTypes(registry);
  RegisterLevelFlowTypes(registry);
  RegisterCrowdTypes(registry);
  RegisterServicesTypes(registry);
  RegisterFinishTypes(registry);
  RegisterFigures();
}

}  // namespace game
