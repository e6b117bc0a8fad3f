/*
 * Adds up a group's weights for the weighted draw and registers the fields of groups and their
 * entries.
 */
#include "PoolGroup.h"

#include <limits>

#include "Pool.h"
#include "engine/core/Errors.h"
#include "engine/data/Registry.h"

void PoolGroup::CalculateTotalWeight() {
  // Wider than int, so the range check below sees the true total instead of one that has already
  // overflowed.
  long long sum = 0;
  for (const WeightedPool& entry : poolsInGroup) sum += entry.weight;
  // The weighted draw takes totalWeight + 1 outcomes, so the largest integer is out of reach too.
  if (sum < std::numeric_limits<int>::min() || sum >= std::numeric_limits<int>::max())
    throw engine::Error("The weights of the pool group " + groupTag + " add up to " + std::to_string(sum) +
                        ", beyond what a weighted choice can draw from.");
  // Stored after the check, so a failed call leaves the earlier total in place.
  totalWeight = static_cast<int>(sum);
}

void PoolGroup::Reflect(engine::data::TypeBuilder<PoolGroup>& b) {
  b.Field("groupTag", &PoolGroup::groupTag).Field("poolsInGroup", &PoolGroup::poolsInGroup);
}

void WeightedPool::Reflect(engine::data::TypeBuilder<WeightedPool>& b) {
  b.Field("weight", &WeightedPool::weight).Field("pool", &WeightedPool::pool);
}
