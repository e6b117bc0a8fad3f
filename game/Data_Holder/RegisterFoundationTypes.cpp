/*
 * Registers the tuning asset and the component that publishes such assets as defaults, each under
 * its type name.
 */
#include "Data_Holder/GameData.h"
#include "Data_Holder/InitilizationSystem/ScriptableInitializer.h"
#include "RegisterTypes.h"
#include "engine/data/Registry.h"

namespace game {

void RegisterFoundationTypes(engine::data::Registry& registry) {
  using namespace Imported_Assets::Data_Holder;
  registry.Asset<GameData>("GameData", &GameData::Reflect);
  // A component rather than an asset, because its Awake has to run in a scene to call Init on the
  // holders.
  registry.Component<InitilizationSystem::ScriptableInitializer>("ScriptableInitializer",
                                                                 &InitilizationSystem::ScriptableInitializer::Reflect);
}

}  // namespace game
