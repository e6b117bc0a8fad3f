#pragma once
#include "engine/data/Asset.h"

namespace Imported_Assets::Data_Holder::InitilizationSystem {

// A data asset that can publish itself as the process-wide default of its type.
class DataHolder : public engine::data::Asset {
 public:
  virtual void Init() = 0;
};

}  // namespace Imported_Assets::Data_Holder::InitilizationSystem
