#pragma once
#include <cstddef>
#include <vector>

#include "Game/HumanComponents/TubeFrame.h"
#include "engine/anim/AnimatorClock.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}
namespace Game::Player {
class PlayerFollowerSideMotion;
}
namespace engine::anim {
class Animator;
}

namespace Game::HumanComponents {

class HumanPlacingAlongTube;

// The tube placement of every human a crowd lists, in arrays indexed by the human's slot in the
// crowd's list: its slot target, catch-up speed, moving switch and authored values, its
// transform, its animator and the animator's clock. While listed, a human's
// HumanPlacingAlongTube and Animator read and write their state here, and the crowd places all
// of them in one pass and runs their clocks in another; unlisted, the state goes back to the
// components, which carry on from it alone. The passes read only these arrays and the humans'
// transforms.
class TubePlacements {
 public:
  TubePlacements() = default;
  TubePlacements(const TubePlacements&) = delete;
  TubePlacements& operator=(const TubePlacements&) = delete;
  ~TubePlacements() { Clear(); }

  size_t Count() const { return slots_.size(); }
  // The transform placed at a slot; null once its human is destroyed.
  engine::Transform* TransformAt(size_t slot) const { return slots_[slot].transform; }
  // The local position this frame's pass gave the slot's transform under `parent`, or null
  // when the pass did not place it there in this frame (the transform then tells).
  const engine::vec3* PlacedUnder(size_t slot, const engine::Transform& parent) const {
    return slots_[slot].placedUnder == &parent ? &slots_[slot].placed : nullptr;
  }
  // The y of the slot's local scale, as the crowd last set it.
  float ScaleY(size_t slot) const { return slots_[slot].scaleY; }
  void SetScale(size_t slot, float y) { slots_[slot].scaleY = y; }

  // Lists a placement at the next slot, taking over its state and its animator's frames.
  void Add(HumanPlacingAlongTube& placement, engine::anim::Animator& animator);
  // Unlists one slot; the ones after it move down by one.
  void Erase(size_t slot) { EraseSlots(slot, slot + 1); }
  // Unlists the first `count` slots in one go.
  void EraseFront(size_t count) { EraseSlots(0, count); }
  void Clear() { EraseFront(views_.size()); }

  // One frame of every listed human that is live: placed on the tube, then its animator's time.
  void Place();

 private:
  friend class HumanPlacingAlongTube;
  void SetTarget(size_t slot, engine::vec3 target);
  void Stop(size_t slot) {
    slots_[slot].moving = false;
    slots_[slot].placedUnder = nullptr;  // a human stopped may leave the crowd object at once
  }
  void SetSideMotion(size_t slot, const engine::Ref<Player::PlayerFollowerSideMotion>& motion) { motions_[slot] = motion; }
  // Whether the placement would run its own Update: the component says so whenever it changes.
  void SetReady(size_t slot, bool ready) { slots_[slot].ready = ready; }
  // Its human is being destroyed: the slot stays, empty, until the crowd drops it.
  void Forget(size_t slot);
  // The state of the slots from `first` on goes back to their components.
  void Unlist(size_t first, size_t end);
  // Unlists the slots from `first` up to `end` and closes the gap.
  void EraseSlots(size_t first, size_t end);
  // Tells the placements and animators from `from` on where their state now is.
  void Renumber(size_t from);
  // Each listed animator's time, after the humans are placed.
  void AdvanceAnimators();
  template <class T>
  static void EraseRange(std::vector<T>& v, size_t first, size_t end) {
    v.erase(v.begin() + static_cast<std::ptrdiff_t>(first), v.begin() + static_cast<std::ptrdiff_t>(end));
  }

  // What the pass reads and writes of one human, side by side: one stream through memory.
  struct Slot {
    engine::Transform* transform;
    const engine::Transform* placedUnder;  // the parent the pass placed it under in this frame
    TubeTuning tuning;
    engine::vec3 target;
    float speed;
    engine::vec3 placed;
    float scaleY;
    bool ready;
    bool moving;
  };

  std::vector<Slot> slots_;
  std::vector<HumanPlacingAlongTube*> views_;
  std::vector<engine::Ref<Player::PlayerFollowerSideMotion>> motions_;
  std::vector<engine::Ref<engine::anim::Animator>> animators_;
  std::vector<engine::anim::AnimatorClock> clocks_;
};

}  // namespace Game::HumanComponents
