#include "RegisterTypes.h"

namespace game {

void RegisterTypes(engine::data::Registry& registry) {
  RegisterFoundationTypes(registry);
  RegisterLevelFlowTypes(registry);
}

}  // namespace game
