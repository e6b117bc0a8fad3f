#include "Game/HumanComponents/TubePlacements.h"

#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game::HumanComponents {

void TubePlacements::Add(HumanPlacingAlongTube& placement, engine::anim::Animator& animator) {
  placement.listed_ = this;
  placement.slot_ = views_.size();
  views_.push_back(&placement);
  ready_.push_back(placement.Ready() ? 1 : 0);
  motions_.push_back(placement._sideMotion);
  transforms_.push_back(&placement.GetTransform());
  animators_.emplace_back(&animator);
  tunings_.push_back(placement.Tuning());
  targets_.push_back(placement._initialLocalPosition);
  speeds_.push_back(placement._positionInterpolationSpeed);
  moving_.push_back(placement._isMoving ? 1 : 0);
  placed_.push_back(placement.GetTransform().LocalPosition());
  placedUnder_.push_back(nullptr);
  scales_.push_back(placement.GetTransform().LocalScale().y);
  // The scene stops calling the placement's Update while the crowd places it.
  placement.SetDrivenElsewhere(true);
  animator.SetAdvancedByCrowd(true);
}

void TubePlacements::Unlist(size_t first, size_t end) {
  for (size_t i = first; i < end; ++i) {
    if (HumanPlacingAlongTube* view = views_[i]) {
      view->_initialLocalPosition = targets_[i];
      view->_positionInterpolationSpeed = speeds_[i];
      view->_isMoving = moving_[i] != 0;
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
  EraseRange(views_, first, end);
  EraseRange(ready_, first, end);
  EraseRange(motions_, first, end);
  EraseRange(transforms_, first, end);
  EraseRange(animators_, first, end);
  EraseRange(tunings_, first, end);
  EraseRange(targets_, first, end);
  EraseRange(speeds_, first, end);
  EraseRange(moving_, first, end);
  EraseRange(placed_, first, end);
  EraseRange(placedUnder_, first, end);
  EraseRange(scales_, first, end);
  Renumber(first);
}

void TubePlacements::SetTarget(size_t slot, engine::vec3 target) {
  targets_[slot] = target;
  speeds_[slot] = 0;
  moving_[slot] = 1;
}

void TubePlacements::Forget(size_t slot) {
  views_[slot] = nullptr;
  ready_[slot] = 0;
  transforms_[slot] = nullptr;
  moving_[slot] = 0;
  placedUnder_[slot] = nullptr;
}

void TubePlacements::Place() {
  // The humans share their parent and side motion: what they share is read once, not by each.
  const Player::PlayerFollowerSideMotion* sideMotion = nullptr;
  const engine::Transform* parent = nullptr;
  TubeFrame frame;
  for (size_t i = 0; i < views_.size(); ++i) {
    placedUnder_[i] = nullptr;
    if (!ready_[i]) continue;
    const Player::PlayerFollowerSideMotion* m = motions_[i].Get();
    // None set, or gone: the component's own access fails as it would in its Update.
    const Player::PlayerFollowerSideMotion& motion = m ? *m : views_[i]->SideMotion();
    engine::Transform& t = *transforms_[i];
    const engine::Transform* crowd = t.Parent();
    if (&motion != sideMotion || crowd != parent) {
      sideMotion = &motion;
      parent = crowd;
      frame = TubeFrame::Of(motion, crowd);
    }
    if (!frame.Follow() || !moving_[i]) continue;
    const TubeTuning& tuning = tunings_[i];
    const engine::vec3 position = frame.Position(tuning, targets_[i], speeds_[i], t.LocalPosition());
    t.SetLocalPositionAndRotation(position, frame.Rotation(tuning, position));
    placed_[i] = position;
    placedUnder_[i] = crowd;
  }
  // Every running human is in the same state with no trigger set: only its time runs on.
  const float dt = engine::Time::DeltaTime();
  for (auto& ref : animators_)
    if (engine::anim::Animator* animator = ref.Get(); animator && animator->Ready()) animator->Advance(dt);
}

}  // namespace Game::HumanComponents
