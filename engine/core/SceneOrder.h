#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Scene;

// The members of a per-scene list: components that join when they go live and leave when they
// stop. Each member keeps a slot, which stays put until some member leaves: the last member then
// moves into the freed slot, so slot data stays packed (lists keeping more arrays per slot move
// theirs the same way, see MoveLastInto). Sorted() gives the slots in scene order, by object as
// Scene::TreeOrder numbers them, then by place on the object, for passes whose result depends on
// order; it sorts again only after a join, a leave or a change of the tree.
class SceneOrder {
 public:
  explicit SceneOrder(Scene& scene) : scene_(scene) {}
  SceneOrder(const SceneOrder&) = delete;
  SceneOrder& operator=(const SceneOrder&) = delete;

  // `slot` is the member's own record of its slot, kept right while it is a member.
  void Add(const Component& member, std::uint32_t& slot);
  void Remove(std::uint32_t slot);
  std::uint32_t Size() const { return static_cast<std::uint32_t>(members_.size()); }
  const Component& At(std::uint32_t slot) const { return *members_[slot]; }

  const std::vector<std::uint32_t>& Sorted();
  // Sorted(), less the members whose object, or one above it, goes at the end of this frame.
  const std::vector<std::uint32_t>& Staying();

 private:
  Scene& scene_;
  std::vector<const Component*> members_;
  std::vector<std::uint32_t*> slots_;
  std::vector<std::uint32_t> places_;  // index among the object's components
  std::vector<std::uint32_t> sorted_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> staying_;
  std::uint64_t sortedVersion_ = 0;
  bool changed_ = true;
};

// Moves the last element into `slot` and drops the last, as SceneOrder::Remove does.
template <class T>
void MoveLastInto(std::vector<T>& list, std::uint32_t slot) {
  list[slot] = std::move(list.back());
  list.pop_back();
}

}  // namespace engine
