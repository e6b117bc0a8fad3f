#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace Game::Player {
class PlayerFollowerSideMotion;
}

namespace Game::HumanComponents {

// Turns a human's formation slot into its placement on the tube's curved floor every frame
// while the crowd runs: a sway of its own phase, the spread squeezed towards a wall, the height
// of the floor's parabola, a roll across the floor and a turn along the track, eased into a new
// slot with a catch-up speed that starts again from 0 at each new slot.
class HumanPlacingAlongTube : public engine::Component {
 public:
  // Throws when none has been set.
  Player::PlayerFollowerSideMotion& SideMotion() const;
  void SetSplineSideMotion(Player::PlayerFollowerSideMotion& sideMotion);
  void SetInitialPosition(engine::vec3 initialPosition);
  void Stop() { _isMoving = false; }

  void Awake() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<HumanPlacingAlongTube>& b);

 private:
  void PlaceLocally(float dt, float s, float m);
  void Roll(float s, float m);
  void TurnAlongTrack(float dt);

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
};

}  // namespace Game::HumanComponents
