#pragma once
#include <string>

#include "PoolQueue.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"

// One kind of pooled object: the template it is copied from and the tag callers ask for it by.
// The queue and the holder are run-time state of the asset itself, so every pooler listing the
// same asset shares them.
class Pool : public engine::data::Asset {
 public:
  const engine::Prefab* prefab = nullptr;
  bool nameAsTag = true;
  std::string poolTag;
  bool autoReturn = false;
  float autoReturnDelay = 1;

  PoolQueue poolQueue;
  engine::Ref<engine::Transform> parent;

  static void Reflect(engine::data::TypeBuilder<Pool>& b);
};
