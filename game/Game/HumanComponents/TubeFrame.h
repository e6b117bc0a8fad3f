#pragma once
#include <optional>

#include "engine/math/Math.h"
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
  // The local position eased from `current` towards the slot's place on the floor, with the
  // sway and the squeeze; `speed`, the catch-up speed, runs on by the frame.
  engine::vec3 Position(const TubeTuning& tuning, engine::vec3 slot, float& speed, engine::vec3 current) const;
  // The roll across the floor at the position's x, turned a little towards the track's
  // direction at its depth.
  engine::quat Rotation(const TubeTuning& tuning, engine::vec3 position) const;

 private:
  engine::quat TurnAlongTrack(engine::quat rolled, float lz) const;

  bool follow_ = false;
  float dt_ = 0;
  float catchUpShare_ = 0;  // of the way to the greatest catch-up speed, per frame
  float turnShare_ = 0;     // of the way to upright along the track, per frame
  float time_ = 0;  // game time
  float s_ = 0;     // the crowd's side offset
  float m_ = 0;     // the half-width
  float squeeze_ = 0;  // |s| / m
  float width_ = 0;    // 2 m, the tube's width
  std::optional<engine::track::TrackForwards> forwards_;
  double percent_ = 0;     // the follower's fraction
  float length_ = 0;       // of the track, in world units
  float depthScale_ = 1;   // world units along the track per unit of local depth
  engine::quat toLocal_{1, 0, 0, 0};  // world rotation into the crowd object's space
};

}  // namespace Game::HumanComponents
