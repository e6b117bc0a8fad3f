#pragma once
#include <cmath>

#include "engine/math/Math.h"
#include "engine/track/QuatLanes.h"
#include "engine/track/TrackForwards.h"

namespace Game::Player {
class PlayerFollowerSideMotion;
}
namespace engine {
class Transform;
}

namespace Game::HumanComponents {

// A human's authored values for the tube's floor, its roll and its sway, with its sway phase:
// what one placement step reads of the human besides its slot.
struct TubeTuning {
  float heightOffset = 0;
  float heightMultiplier = 0;
  float maxZAngle = 0;
  float maxSideCompression = 0;
  float jitterSpeed = 0;
  float maxJitterOffset = 0;
  float jitterTimeOffset = 0;
};

// What every human under one crowd object shares in a frame, read once, and the placement of
// one human from it: a crowd places all its humans with one frame, a human on its own makes one
// for itself.
class TubeFrame {
 public:
  // `crowd` is the parent of the humans placed with the frame.
  static TubeFrame Of(const Player::PlayerFollowerSideMotion& sideMotion, const engine::Transform* crowd);

  // Whether the crowd's follower is following: without it nobody moves.
  bool Follow() const { return follow_; }
  // The placement of one human, inline below: a crowd asks for it at every human in every frame.
  // The local position eased from `current` towards the slot's place on the floor, with the
  // sway and the squeeze; `speed`, the catch-up speed, runs on by the frame.
  engine::vec3 Position(const TubeTuning& tuning, engine::vec3 slot, float& speed, engine::vec3 current) const;
  // The roll across the floor at the position's x, turned a little towards the track's
  // direction at its depth.
  engine::quat Rotation(const TubeTuning& tuning, engine::vec3 position) const;

 private:
  // From the roll's cosine and sine of its half angle.
  engine::quat TurnAlongTrack(float c, float s, float lz) const;
  engine::quat NlerpFromRoll(float c, float s, engine::track::QuatLanes b) const;

  bool follow_ = false;
  float dt_ = 0;
  float catchUpShare_ = 0;  // of the way to the greatest catch-up speed, per frame
  // Of the way to upright along the track, per frame, and what is left of the roll, in lanes.
  engine::track::QuatLanes turnShare_{};
  engine::track::QuatLanes rollShare_{};
  float time_ = 0;  // game time
  float s_ = 0;     // the crowd's side offset
  float m_ = 0;     // the half-width
  float squeeze_ = 0;  // |s| / m
  float width_ = 0;    // 2 m, the tube's width
  bool tracked_ = false;  // along a track, which the forwards are of
  engine::track::TrackForwards forwards_;
  double steps_ = 0;          // the follower's place in the steps of the track's table
  double stepsPerDepth_ = 0;  // steps along the track per unit of local depth
  engine::track::LeftProduct toLocal_{engine::quat(1, 0, 0, 0)};  // world rotation into the crowd object's space
};

inline engine::vec3 TubeFrame::Position(const TubeTuning& tuning, engine::vec3 slot, float& speed,
                                        engine::vec3 current) const {
  const float s = s_;
  const float sway = std::sin((time_ + tuning.jitterTimeOffset) * tuning.jitterSpeed) * tuning.maxJitterOffset;
  // Remap(|s|, 0, m, 1, 1 / squeeze) with its first share taken from the frame.
  const float compression = squeeze_ * (1 / tuning.maxSideCompression - 1.0f) + 1.0f;
  const float x = (slot.x + sway) * compression;
  const float across = x + s;
  const engine::vec3 target{x, tuning.heightOffset + tuning.heightMultiplier * across * across, slot.z};
  speed = speed + (50.0f - speed) * catchUpShare_;  // Lerp(speed, 50, 2 dt), its share from the frame
  return engine::math::Lerp(current, target, dt_ * speed);
}

inline engine::quat TubeFrame::Rotation(const TubeTuning& tuning, engine::vec3 position) const {
  // Remap(s + x, -m, m, -maxZAngle, maxZAngle) with the frame's width.
  const float share = (s_ + position.x - -m_) / width_;
  const float roll = share * (tuning.maxZAngle - -tuning.maxZAngle) + -tuning.maxZAngle;
  // A roll alone, the Euler rotation with no pitch and no yaw: the normalised angle-axis
  // rotation about z, without the products by the axis's zeros.
  const float half = roll * engine::math::Deg2Rad * 0.5f;
  const float c = std::cos(half), s = std::sin(half);
  // Along a track the turn's blend normalises the result, which takes the roll's length, one
  // to the last bit, out with it.
  if (tracked_) return TurnAlongTrack(c, s, position.z);
  const float len = std::sqrt(c * c + s * s);
  return len <= 0 ? engine::quat(1, 0, 0, 0) : engine::quat(c * (1 / len), 0, 0, s * (1 / len));
}

inline engine::quat TubeFrame::TurnAlongTrack(float c, float s, float lz) const {
  // The crowd object faces along the track at the follower, so a human's local depth is its
  // distance along the arc from there: the nearest point of the track without a search. The
  // turn towards upright along the track is the same in the crowd's space as in the world's.
  // The arc travelled from the follower, as Track::Travel takes it, counted in the steps of the
  // track's table; the lookup clamps or wraps it. The look is left unnormalised: the blend
  // normalises what it makes of it.
  const double at = steps_ + static_cast<double>(lz) * stepsPerDepth_;
  return NlerpFromRoll(c, s, toLocal_(forwards_.UprightLookAtSteps(at)));
}

// From a roll about z alone, (c, 0, 0, s) as (w, x, y, z), a share of the way to `b` along the
// shorter arc, normalised: the values of glm's normalised interpolation, the same operations in
// the same order, without the products by the roll's zeros. The roll's zeros are -0 in the
// lanes: -0 times the share left is -0, and adding -0 leaves every value as it is, where +0
// would turn a -0 into +0.
inline engine::quat TubeFrame::NlerpFromRoll(float c, float s, engine::track::QuatLanes b) const {
  const engine::track::QuatLanes rolled{-0.0f, -0.0f, s, c};
  const engine::track::QuatLanes along = rolled * b;
  if (along[3] + along[2] < 0) b = -b;  // w w' + z z'
  const engine::track::QuatLanes q = rolled * rollShare_ + b * turnShare_;
  const float len = std::sqrt(engine::track::Dot(q, q));
  if (len <= 0) return engine::quat(1, 0, 0, 0);
  return engine::track::QuatOf(q * engine::track::Splat(1 / len));
}

}  // namespace Game::HumanComponents
