#include "Data_Holder/InitilizationSystem/ScriptableInitializer.h"

#include "engine/data/Registry.h"

namespace Imported_Assets::Data_Holder::InitilizationSystem {

void ScriptableInitializer::Awake() {
  // A throw from one entry ends the walk: the entries after it stay unpublished.
  for (DataHolder* holder : _dataHolders)
    if (holder) holder->Init();
}

void ScriptableInitializer::Reflect(engine::data::TypeBuilder<ScriptableInitializer>& b) {
  b.Field("_dataHolders", &ScriptableInitializer::_dataHolders);
}

}  // namespace Imported_Assets::Data_Holder::InitilizationSystem
