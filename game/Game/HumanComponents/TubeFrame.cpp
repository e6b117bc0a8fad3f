#include "Game/HumanComponents/TubeFrame.h"

#include <cmath>

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"

namespace Game::HumanComponents {

TubeFrame TubeFrame::Of(const Player::PlayerFollowerSideMotion& sideMotion, const engine::Transform* crowd) {
  const engine::track::TrackFollower& follower = sideMotion.TrackFollower();
  TubeFrame frame;
  frame.follow_ = follower.Follow();
  if (!frame.follow_) return frame;
  frame.dt_ = engine::Time::DeltaTime();
  frame.catchUpShare_ = engine::math::Clamp01(2 * frame.dt_);
  const float turnShare = engine::math::Clamp01(5 * frame.dt_);
  frame.turnShare_ = engine::track::Splat(turnShare);
  frame.rollShare_ = engine::track::Splat(1 - turnShare);
  frame.time_ = engine::Time::GameTime();
  frame.s_ = sideMotion.CurrentSideOffset();
  frame.m_ = sideMotion.CurrentMaxSideOffset();
  // What the remaps of the squeeze and the roll share across the crowd, as Remap works it out.
  frame.squeeze_ = (std::abs(frame.s_) - 0.0f) / (frame.m_ - 0.0f);
  frame.width_ = frame.m_ - -frame.m_;
  const float depthScale = crowd ? crowd->LossyScale().z : 1;
  if (crowd) frame.toLocal_ = engine::track::LeftProduct(glm::inverse(crowd->Rotation()));
  if (const engine::track::Track* track = follower.GetTrack()) {
    frame.tracked_ = true;
    frame.forwards_ = track->Forwards();
    frame.steps_ = frame.forwards_.StepsAt(follower.Percent());
    // A depth in world units over the track's world length is a share of the fraction.
    const float length = track->Length();
    if (length > 0) frame.stepsPerDepth_ = depthScale * frame.forwards_.StepsPerFraction() / length;
  }
  return frame;
}

}  // namespace Game::HumanComponents
