#include "Game/HumanComponents/TubeFrame.h"

#include <cmath>

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Tools/MathExtension.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"

namespace Game::HumanComponents {

using engine::math::Lerp;
using Tools::MathExtension;

namespace {

// Normalised linear interpolation along the shorter arc, the factor clamped to [0, 1].
engine::quat Nlerp(engine::quat a, engine::quat b, float t) {
  if (glm::dot(a, b) < 0) b = -b;
  const float f = engine::math::Clamp01(t);
  return glm::normalize(a * (1 - f) + b * f);
}

}  // namespace

TubeFrame TubeFrame::Of(const Player::PlayerFollowerSideMotion& sideMotion, const engine::Transform* crowd) {
  const engine::track::TrackFollower& follower = sideMotion.TrackFollower();
  TubeFrame frame;
  frame.follow_ = follower.Follow();
  if (!frame.follow_) return frame;
  frame.dt_ = engine::Time::DeltaTime();
  frame.time_ = engine::Time::GameTime();
  frame.s_ = sideMotion.CurrentSideOffset();
  frame.m_ = sideMotion.CurrentMaxSideOffset();
  frame.percent_ = follower.Percent();
  if (const engine::track::Track* track = follower.GetTrack()) {
    frame.forwards_ = track->Forwards();
    frame.length_ = track->Length();
  }
  if (crowd) {
    frame.depthScale_ = crowd->LossyScale().z;
    frame.toLocal_ = glm::inverse(crowd->Rotation());
  }
  return frame;
}

engine::vec3 TubeFrame::Position(const TubeTuning& tuning, engine::vec3 slot, float& speed, engine::vec3 current) const {
  const float s = s_;
  const float sway = std::sin((time_ + tuning.jitterTimeOffset) * tuning.jitterSpeed) * tuning.maxJitterOffset;
  const float compression = MathExtension::Remap(std::abs(s), 0, m_, 1, 1 / tuning.maxSideCompression);
  const float x = (slot.x + sway) * compression;
  const float across = x + s;
  const engine::vec3 target{x, tuning.heightOffset + tuning.heightMultiplier * across * across, slot.z};
  speed = Lerp(speed, 50.0f, 2 * dt_);
  return Lerp(current, target, dt_ * speed);
}

engine::quat TubeFrame::Rotation(const TubeTuning& tuning, engine::vec3 position) const {
  const float roll = MathExtension::Remap(s_ + position.x, -m_, m_, -tuning.maxZAngle, tuning.maxZAngle);
  // A roll alone: the Euler rotation with no pitch and no yaw.
  const engine::quat rolled = glm::normalize(glm::angleAxis(roll * engine::math::Deg2Rad, engine::math::Forward));
  return forwards_ ? TurnAlongTrack(rolled, position.z) : rolled;
}

engine::quat TubeFrame::TurnAlongTrack(engine::quat rolled, float lz) const {
  // The crowd object faces along the track at the follower, so a human's local depth is its
  // distance along the arc from there: the nearest point of the track without a search. The
  // turn towards upright along the track is the same in the crowd's space as in the world's.
  // The arc travelled from the follower, as Track::Travel takes it; the lookup clamps the fraction.
  const double along = length_ > 0 ? percent_ + static_cast<double>(lz * depthScale_) / length_ : percent_;
  const engine::vec3 forward = forwards_->At(along);
  return Nlerp(rolled, toLocal_ * engine::math::LookRotation(forward, engine::math::Up), 5 * dt_);
}

}  // namespace Game::HumanComponents
