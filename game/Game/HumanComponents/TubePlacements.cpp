#include "Game/HumanComponents/TubePlacements.h"

#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::HumanComponents {

void TubePlacements::Add(HumanPlacingAlongTube& placement, engine::anim::Animator& animator) {
  const engine::anim::AnimatorClock* before = clocks_.data();
  clocks_.emplace_back();
  // A grown array holds the listed clocks somewhere else.
  if (clocks_.data() != before) Renumber(0);
  animator.ListInCrowd(clocks_.back());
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
    if (engine::anim::Animator* animator = animators_[i].Get()) animator->UnlistFromCrowd();
  }
}

void TubePlacements::Renumber(size_t from) {
  for (size_t i = from; i < views_.size(); ++i) {
    if (views_[i]) views_[i]->slot_ = i;
    if (engine::anim::Animator* animator = animators_[i].Get()) animator->ClockMoved(clocks_[i]);
  }
}

void TubePlacements::EraseSlots(size_t first, size_t end) {
  Unlist(first, end);
  EraseRange(slots_, first, end);
  EraseRange(views_, first, end);
  EraseRange(motions_, first, end);
  EraseRange(animators_, first, end);
  EraseRange(clocks_, first, end);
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
  // Every running human is in the same state with no trigger set: only its clock runs on, in
  // one pass over the clocks. An animator whose clock stops it, at the end of a state, with a
  // trigger waiting or not Ready, takes the frame itself.
  const float dt = engine::Time::DeltaTime();
  engine::anim::AnimatorClock* const clocks = clocks_.data();
  const size_t count = clocks_.size();
  for (size_t i = 0; i < count; ++i)
    if (!clocks[i].Tick(dt))
      if (engine::anim::Animator* animator = animators_[i].Get()) animator->Advance(dt);
}

}  // namespace Game::HumanComponents
