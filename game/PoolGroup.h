#pragma once
#include <string>
#include <vector>

#include "WeightedPool.h"
#include "engine/data/Asset.h"

// Pools gathered under one tag, for a uniform or a weighted random choice among them.
class PoolGroup : public engine::data::Asset {
 public:
  std::string groupTag;
  std::vector<WeightedPool> poolsInGroup;
  int totalWeight = 0;

  // Sums the entries' weights; a sum beyond the integers the weighted choice can draw from is an
  // error, so the draw can never overflow.
  void CalculateTotalWeight();

  static void Reflect(engine::data::TypeBuilder<PoolGroup>& b);
};
