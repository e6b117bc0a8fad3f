#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace Game::Player {
class PlayerFollowerSideMotion;
}
namespace engine {
class Transform;
}
namespace engine::track {
class Track;
}

namespace Game::HumanComponents {

// Turns a human's formation slot into its placement on the tube's curved floor every frame
// while the crowd runs: a sway of its own phase, the spread squeezed towards a wall, the height
// of the floor's parabola, a roll across the floor and a turn along the track, eased into a new
// slot with a catch-up speed that starts again from 0 at each new slot.
// A human of a crowd is placed by the crowd's own update, in one pass over all of them with what
// they share read once; a human on its own places itself in its Update.
class HumanPlacingAlongTube : public engine::Component {
 public:
  // What every human under one crowd object shares in a frame.
  struct CrowdFrame {
    bool follow = false;  // the crowd's follower is following
    float dt = 0;
    float time = 0;  // game time
    float s = 0;     // the crowd's side offset
    float m = 0;     // the half-width
    const engine::track::Track* track = nullptr;
    double percent = 0;      // the follower's fraction
    float length = 0;        // of the track, in world units
    float depthScale = 1;    // world units along the track per unit of local depth
    engine::quat toLocal{1, 0, 0, 0};  // world rotation into the crowd object's space
  };
  // `crowd` is the parent of the humans placed with the frame.
  static CrowdFrame FrameOf(const Player::PlayerFollowerSideMotion& sideMotion, const engine::Transform* crowd);

  // Throws when none has been set.
  Player::PlayerFollowerSideMotion& SideMotion() const;
  void SetSplineSideMotion(Player::PlayerFollowerSideMotion& sideMotion);
  void SetInitialPosition(engine::vec3 initialPosition);
  void Stop() { _isMoving = false; }
  // Set while a crowd lists the human: the crowd places it, its own Update does nothing.
  void SetPlacedByCrowd(bool placed) { placedByCrowd_ = placed; }
  // Whether its own Update would run in this frame: live and past its Start.
  bool Ready() const { return started_ && IsActiveAndEnabled(); }
  // One frame of placement: local position, roll and turn, written once.
  void Place(const CrowdFrame& frame);

  void Awake() override;
  void Start() override { started_ = true; }
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<HumanPlacingAlongTube>& b);

 private:
  engine::vec3 PlaceLocally(const CrowdFrame& frame);
  engine::quat Roll(const CrowdFrame& frame, float lx) const;
  engine::quat TurnAlongTrack(const CrowdFrame& frame, engine::quat rolled, float lz) const;

  float _heightOffset = 0;
  float _heightMultiplier = 0;
  float _maxZAngle = 0;
  float _maxSideCompression = 0;
  float _jitterSpeed = 0;
  float _maxJitterOffset = 0;
  engine::vec2 _jitterTimeOffsetRange{0};
  float _jitterTimeOffset = 0;
  engine::Ref<Player::PlayerFollowerSideMotion> _sideMotion;
  engine::vec3 _initialLocalPosition{0};
  float _positionInterpolationSpeed = 0;
  bool _isMoving = false;
  bool placedByCrowd_ = false;
  bool started_ = false;
};

}  // namespace Game::HumanComponents
