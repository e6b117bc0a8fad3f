#pragma once
#include "engine/data/TypeBuilderFwd.h"

class Pool;

// One entry of a pool group: a pool and its share of the weighted choice.
struct WeightedPool {
  int weight = 0;
  Pool* pool = nullptr;

  static void Reflect(engine::data::TypeBuilder<WeightedPool>& b);
};
