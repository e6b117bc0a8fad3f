/*
 * Parallel arrays indexed by slot hold the members, and joins and leaves only raise a flag, so the
 * cost of sorting falls on the next Sorted(), which Staying() then filters.
 */
#include "engine/core/SceneOrder.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneOrder::Add(const Component& member, std::uint32_t& slot) {
  const auto& components = member.GetGameObject().Components();
  std::uint32_t place = 0;
  while (place < components.size() && components[place].get() != &member) ++place;
  slot = Size();
  members_.push_back(&member);
  // The address is kept and written through later, so the member's record must not move before
  // Remove.
  slots_.push_back(&slot);
  places_.push_back(place);
  changed_ = true;
}

void SceneOrder::Remove(std::uint32_t slot) {
  MoveLastInto(members_, slot);
  MoveLastInto(slots_, slot);
  MoveLastInto(places_, slot);
  // Removing slot 1 of 4 brings slot 3's member into 1 and its record becomes 1; removing the last
  // slot moves nobody.
  if (slot < Size()) *slots_[slot] = slot;
  changed_ = true;
}

const std::vector<std::uint32_t>& SceneOrder::Sorted() {
  if (!changed_ && sortedVersion_ == scene_.TreeVersion()) return sorted_;
  keys_.resize(members_.size());
  for (std::uint32_t i = 0; i < Size(); ++i)
    keys_[i] = std::uint64_t{scene_.TreeOrder(members_[i]->GetGameObject())} << 32 | places_[i];
  sorted_.resize(members_.size());
  std::iota(sorted_.begin(), sorted_.end(), 0u);
  std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t a, std::uint32_t b) { return keys_[a] < keys_[b]; });
  sortedVersion_ = scene_.TreeVersion();
  changed_ = false;
  return sorted_;
}

const std::vector<std::uint32_t>& SceneOrder::Staying() {
  const auto& sorted = Sorted();
  if (!scene_.HasPendingDestroy()) return sorted;
  staying_.clear();
  for (std::uint32_t slot : sorted)
    if (!members_[slot]->GetGameObject().IsPendingDestroyInHierarchy()) staying_.push_back(slot);
  return staying_;
}

}  // namespace engine
