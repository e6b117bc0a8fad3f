#pragma once
#include <cstddef>

#include "Game/HumanComponents/TubeFrame.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace Game::Player {
class PlayerFollowerSideMotion;
}

namespace Game::HumanComponents {

class TubePlacements;

// Turns a human's formation slot into its placement on the tube's curved floor every frame
// while the crowd runs: a sway of its own phase, the spread squeezed towards a wall, the height
// of the floor's parabola, a roll across the floor and a turn along the track, eased into a new
// slot with a catch-up speed that starts again from 0 at each new slot.
// A human a crowd lists is placed by the crowd, in one pass over all of them: its slot, speed
// and moving switch live in the crowd's arrays meanwhile, and the operations here act on them.
// A human on its own places itself in its Update.
class HumanPlacingAlongTube : public engine::Component {
 public:
  ~HumanPlacingAlongTube() override;

  // Throws when none has been set.
  Player::PlayerFollowerSideMotion& SideMotion() const;
  void SetSplineSideMotion(Player::PlayerFollowerSideMotion& sideMotion);
  void SetInitialPosition(engine::vec3 initialPosition);
  void Stop();
  // Whether its own Update would run in this frame: live and past its Start.
  bool Ready() const { return started_ && IsActiveAndEnabled(); }
  // The authored values and the sway phase, as a placement step reads them.
  TubeTuning Tuning() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Reflect(engine::data::TypeBuilder<HumanPlacingAlongTube>& b);

 private:
  friend class TubePlacements;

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
  bool started_ = false;
  TubePlacements* listed_ = nullptr;  // the crowd's arrays holding this human's state, if any
  size_t slot_ = 0;                   // its index in them
};

}  // namespace Game::HumanComponents
