#include "Game/HumanComponents/TubePlacements.h"

#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::HumanComponents {

namespace {

// How many humans ahead a pass asks the cache for what it will read.
constexpr size_t PrefetchStride = 8;

// Asks the cache for every line of an object.
template <class T>
void PrefetchWhole(const T* object) {
  const char* bytes = reinterpret_cast<const char*>(object);
  for (size_t at = 0; at < sizeof(T); at += 64) __builtin_prefetch(bytes + at);
  __builtin_prefetch(bytes + sizeof(T) - 1);
}

}  // namespace

void TubePlacements::Add(HumanPlacingAlongTube& placement, engine::anim::Animator& animator) {
  placement.listed_ = this;
  placement.slot_ = views_.size();
  views_.push_back(&placement);
  motions_.push_back(placement._sideMotion);
  animators_.emplace_back(&animator);
  engine::Transform& t = placement.GetTransform();
  slots_.push_back({.transform = &t,
                    .placedUnder = nullptr,
                    .tuning = placement.Tuning(),
                    .target = placement._initialLocalPosition,
                    .speed = placement._positionInterpolationSpeed,
                    .placed = t.LocalPosition(),
                    .scaleY = t.LocalScale().y,
                    .ready = placement.Ready(),
                    .moving = placement._isMoving});
  // The scene stops calling the placement's Update while the crowd places it.
  placement.SetDrivenElsewhere(true);
  animator.SetAdvancedByCrowd(true);
}

void TubePlacements::Unlist(size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) {
    if (HumanPlacingAlongTube* view = views_[i]) {
      view->_initialLocalPosition = slots_[i].target;
      view->_positionInterpolationSpeed = slots_[i].speed;
      view->_isMoving = slots_[i].moving;
      view->listed_ = nullptr;
      view->SetDrivenElsewhere(false);
    }
    if (engine::anim::Animator* animator = animators_[i].Get()) animator->SetAdvancedByCrowd(false);
  }
}

void TubePlacements::Renumber(size_t from) {
  for (size_t i = from; i < views_.size(); ++i)
    if (views_[i]) views_[i]->slot_ = i;
}

void TubePlacements::EraseSlots(size_t first, size_t end) {
  Unlist(first, end);
  EraseRange(slots_, first, end);
  EraseRange(views_, first, end);
  EraseRange(motions_, first, end);
  EraseRange(animators_, first, end);
  Renumber(first);
}

void TubePlacements::SetTarget(size_t slot, engine::vec3 target) {
  Slot& h = slots_[slot];
  h.target = target;
  h.speed = 0;
  h.moving = true;
}

void TubePlacements::Forget(size_t slot) {
  views_[slot] = nullptr;
  Slot& h = slots_[slot];
  h.ready = false;
  h.transform = nullptr;
  h.moving = false;
  h.placedUnder = nullptr;
}

void TubePlacements::Place() {
  // The humans share their parent and side motion: what they share is read once, not by each.
  const Player::PlayerFollowerSideMotion* sideMotion = nullptr;
  const engine::Transform* parent = nullptr;
  TubeFrame frame;
  // Nothing in the pass lists or unlists a human: the arrays stay where they are throughout.
  const size_t count = slots_.size();
  Slot* const slots = slots_.data();
  const engine::Ref<Player::PlayerFollowerSideMotion>* const motions = motions_.data();
  for (size_t i = 0; i < count; ++i) {
    Slot& h = slots[i];
    h.placedUnder = nullptr;
    if (!h.ready) continue;
    const Player::PlayerFollowerSideMotion* m = motions[i].Get();
    // None set, or gone: the component's own access fails as it would in its Update.
    const Player::PlayerFollowerSideMotion& motion = m ? *m : views_[i]->SideMotion();
    engine::Transform& t = *h.transform;
    const engine::Transform* crowd = t.Parent();
    if (&motion != sideMotion || crowd != parent) {
      sideMotion = &motion;
      parent = crowd;
      frame = TubeFrame::Of(motion, crowd);
    }
    if (!frame.Follow() || !h.moving) continue;
    const engine::vec3 position = frame.Position(h.tuning, h.target, h.speed, t.LocalPosition());
    t.SetLocalPositionAndRotation(position, frame.Rotation(h.tuning, position));
    h.placed = position;
    h.placedUnder = crowd;
  }
  AdvanceAnimators();
}

void TubePlacements::AdvanceAnimators() {
  // Every running human is in the same state with no trigger set: only its time runs on. An
  // animator that is not Ready lets the frame pass by itself.
  const float dt = engine::Time::DeltaTime();
  const engine::Ref<engine::anim::Animator>* const animators = animators_.data();
  auto advance = [&](size_t i) {
    if (engine::anim::Animator* animator = animators[i].Get()) animator->Advance(dt);
  };
  // Each animator and its life block lie somewhere else on the heap, a wait for memory each in
  // a big crowd: the cache is asked for the life blocks two strides ahead and for the animators
  // that their blocks, by then at hand, say are live one stride ahead. The last two strides
  // are left to wait.
  const size_t count = animators_.size();
  size_t i = 0;
  for (; i + 2 * PrefetchStride < count; ++i) {
    __builtin_prefetch(animators[i + 2 * PrefetchStride].LifeUnchecked().get());
    if (const engine::anim::Animator* ahead = animators[i + PrefetchStride].Get()) PrefetchWhole(ahead);
    advance(i);
  }
  for (; i < count; ++i) advance(i);
}

}  // namespace Game::HumanComponents
