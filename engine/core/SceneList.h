#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneOrder.h"

namespace engine {

// The live components of one type in a scene (scene.Service<SceneList<T>>()): a component joins
// when it goes live (OnEnable) and leaves when it stops (OnDisable), so whoever needs all of them
// reads this list instead of walking the scene. See SceneOrder for slots and order.
template <class T>
class SceneList {
 public:
  // A component's side of it: Join in OnEnable, Leave in OnDisable.
  class Membership {
   public:
    void Join(T& self) {
      list_ = &self.GetGameObject().GetScene().template Service<SceneList<T>>();
      list_->Join(self, slot_);
    }
    void Leave() {
      if (!list_) return;
      list_->Leave(slot_);
      list_ = nullptr;
    }

   private:
    SceneList<T>* list_ = nullptr;
    std::uint32_t slot_ = 0;
  };

  explicit SceneList(Scene& scene) : order_(scene) {}

  // `slot` is the member's own record of its slot, kept right while it is a member.
  void Join(T& member, std::uint32_t& slot) {
    order_.Add(member, slot);
    members_.push_back(&member);
  }
  void Leave(std::uint32_t slot) {
    MoveLastInto(members_, slot);
    order_.Remove(slot);
  }

  std::uint32_t Size() const { return order_.Size(); }
  T& At(std::uint32_t slot) const { return *members_[slot]; }
  const std::vector<std::uint32_t>& Sorted() { return order_.Sorted(); }
  const std::vector<std::uint32_t>& Staying() { return order_.Staying(); }

 private:
  SceneOrder order_;
  std::vector<T*> members_;
};

}  // namespace engine
