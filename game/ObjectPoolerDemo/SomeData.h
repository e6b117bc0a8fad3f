#pragma once
#include "ObjectPoolerDemo/SomeType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace ObjectPoolerDemo {

// An example record for the pooler's demonstration data; it has no behaviour.
struct SomeData {
  int value = 0;
  engine::Ref<engine::GameObject> gameObject;
  SomeType type = SomeType::Type1;

  static void Reflect(engine::data::TypeBuilder<SomeData>& b);
};

}  // namespace ObjectPoolerDemo
