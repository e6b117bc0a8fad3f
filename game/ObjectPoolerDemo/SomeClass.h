#pragma once
#include <vector>

#include "ObjectPoolerDemo/SomeData.h"
#include "engine/core/Component.h"

namespace ObjectPoolerDemo {

// An example component for the pooler's demonstration data; it has no behaviour.
class SomeClass : public engine::Component {
 public:
  std::vector<SomeData> data;
  std::vector<engine::Ref<engine::GameObject>> objects;

  static void Reflect(engine::data::TypeBuilder<SomeClass>& b);
};

}  // namespace ObjectPoolerDemo
