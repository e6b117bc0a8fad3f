#include "Game/HumanComponents/TubeFrame.h"

#include <cmath>

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"

namespace Game::HumanComponents {

using engine::math::Lerp;

namespace {

// From a roll about z alone, `rolled`, a share `f` in [0, 1] of the way to `b` along the shorter
// arc, normalised: the values of glm's normalised interpolation, the same operations in the same
// order, without the products by the roll's zeros, since it runs once per human per frame.
engine::quat NlerpFromRoll(engine::quat rolled, engine::quat b, float f) {
  if (rolled.w * b.w + rolled.z * b.z < 0) b = -b;
  const float keep = 1 - f;
  const engine::quat q(rolled.w * keep + b.w * f, b.x * f, b.y * f, rolled.z * keep + b.z * f);
  const float len = std::sqrt((q.w * q.w + q.x * q.x) + (q.y * q.y + q.z * q.z));
  if (len <= 0) return engine::quat(1, 0, 0, 0);
  const float oneOverLen = 1 / len;
  return engine::quat(q.w * oneOverLen, q.x * oneOverLen, q.y * oneOverLen, q.z * oneOverLen);
}

}  // namespace

TubeFrame TubeFrame::Of(const Player::PlayerFollowerSideMotion& sideMotion, const engine::Transform* crowd) {
  const engine::track::TrackFollower& follower = sideMotion.TrackFollower();
  TubeFrame frame;
  frame.follow_ = follower.Follow();
  if (!frame.follow_) return frame;
  frame.dt_ = engine::Time::DeltaTime();
  frame.catchUpShare_ = engine::math::Clamp01(2 * frame.dt_);
  frame.turnShare_ = engine::math::Clamp01(5 * frame.dt_);
  frame.time_ = engine::Time::GameTime();
  frame.s_ = sideMotion.CurrentSideOffset();
  frame.m_ = sideMotion.CurrentMaxSideOffset();
  // What the remaps of the squeeze and the roll share across the crowd, as Remap works it out.
  frame.squeeze_ = (std::abs(frame.s_) - 0.0f) / (frame.m_ - 0.0f);
  frame.width_ = frame.m_ - -frame.m_;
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
  // Remap(|s|, 0, m, 1, 1 / squeeze) with its first share taken from the frame.
  const float compression = squeeze_ * (1 / tuning.maxSideCompression - 1.0f) + 1.0f;
  const float x = (slot.x + sway) * compression;
  const float across = x + s;
  const engine::vec3 target{x, tuning.heightOffset + tuning.heightMultiplier * across * across, slot.z};
  speed = speed + (50.0f - speed) * catchUpShare_;  // Lerp(speed, 50, 2 dt), its share from the frame
  return Lerp(current, target, dt_ * speed);
}

engine::quat TubeFrame::Rotation(const TubeTuning& tuning, engine::vec3 position) const {
  // Remap(s + x, -m, m, -maxZAngle, maxZAngle) with the frame's width.
  const float share = (s_ + position.x - -m_) / width_;
  const float roll = share * (tuning.maxZAngle - -tuning.maxZAngle) + -tuning.maxZAngle;
  // A roll alone, the Euler rotation with no pitch and no yaw: the normalised angle-axis
  // rotation about z, without the products by the axis's zeros.
  const float half = roll * engine::math::Deg2Rad * 0.5f;
  const float c = std::cos(half), s = std::sin(half);
  const float len = std::sqrt(c * c + s * s);
  const engine::quat rolled = len <= 0 ? engine::quat(1, 0, 0, 0) : engine::quat(c * (1 / len), 0, 0, s * (1 / len));
  return forwards_ ? TurnAlongTrack(rolled, position.z) : rolled;
}

engine::quat TubeFrame::TurnAlongTrack(engine::quat rolled, float lz) const {
  // The crowd object faces along the track at the follower, so a human's local depth is its
  // distance along the arc from there: the nearest point of the track without a search. The
  // turn towards upright along the track is the same in the crowd's space as in the world's.
  // The arc travelled from the follower, as Track::Travel takes it; the lookup clamps the fraction.
  const double along = length_ > 0 ? percent_ + static_cast<double>(lz * depthScale_) / length_ : percent_;
  return NlerpFromRoll(rolled, toLocal_ * forwards_->UprightLook(along), turnShare_);
}

}  // namespace Game::HumanComponents
