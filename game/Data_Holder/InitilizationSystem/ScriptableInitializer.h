#pragma once
#include <vector>

#include "Data_Holder/InitilizationSystem/DataHolder.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace Imported_Assets::Data_Holder::InitilizationSystem {

// Publishes the tuning data and the sound packs when the scene is created. It comes first in
// the scene file, so its Awake runs before any reader's.
class ScriptableInitializer : public engine::Component {
 public:
  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<ScriptableInitializer>& b);

 private:
  std::vector<DataHolder*> _dataHolders;
};

}  // namespace Imported_Assets::Data_Holder::InitilizationSystem
