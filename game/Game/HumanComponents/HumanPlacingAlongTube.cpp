/*
 * Keeps one human's placement on the tube in either of two modes. While a crowd lists it, slot
 * changes, stops and readiness are passed on to the crowd's arrays under its index; otherwise the
 * same calls set its own fields and Update computes the placement from them. The side motion has
 * to be set before Update runs, and a slot has to be given before the human moves.
 */
#include "Game/HumanComponents/HumanPlacingAlongTube.h"

#include "Game/HumanComponents/TubePlacements.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"

namespace Game::HumanComponents {

HumanPlacingAlongTube::~HumanPlacingAlongTube() {
  // A human destroyed while listed takes itself out, so the crowd's pass does not go on using a
  // dead component.
  if (listed_) listed_->Forget(slot_);
}

void HumanPlacingAlongTube::Awake() {
  // Drawn in Awake and not in OnEnable, so a human reused from the pool keeps its phase.
  _jitterTimeOffset = engine::Random::Range(_jitterTimeOffsetRange.x, _jitterTimeOffsetRange.y);
}

Player::PlayerFollowerSideMotion& HumanPlacingAlongTube::SideMotion() const { return *_sideMotion; }

// The crowd's pass reads its own copy of what would make this component's Update run.
void HumanPlacingAlongTube::OnEnable() {
  // On the first enable this still reports false, because Start has not run; Start then reports
  // again. On later enables started_ is already true and this call is enough.
  if (listed_) listed_->SetReady(slot_, Ready());
}

void HumanPlacingAlongTube::Start() {
  started_ = true;
  if (listed_) listed_->SetReady(slot_, Ready());
}

void HumanPlacingAlongTube::OnDisable() {
  // Passes false outright, so the result does not depend on what IsActiveAndEnabled answers during
  // the disabling.
  if (listed_) listed_->SetReady(slot_, false);
}

void HumanPlacingAlongTube::SetSplineSideMotion(Player::PlayerFollowerSideMotion& sideMotion) {
  // The component's own reference is set in both modes, since SideMotion reads it even while the
  // human is listed.
  _sideMotion = &sideMotion;
  if (listed_) listed_->SetSideMotion(slot_, _sideMotion);
}

void HumanPlacingAlongTube::SetInitialPosition(engine::vec3 initialPosition) {
  // For a listed human the new slot goes to the crowd's arrays alone, and the fields below keep
  // their old values.
  if (listed_) {
    listed_->SetTarget(slot_, initialPosition);
    return;
  }
  _positionInterpolationSpeed = 0;
  _initialLocalPosition = initialPosition;
  _isMoving = true;
}

void HumanPlacingAlongTube::Stop() {
  if (listed_)
    listed_->Stop(slot_);
  else
    _isMoving = false;
}

TubeTuning HumanPlacingAlongTube::Tuning() const {
  // The values are matched by position, so their order must follow the members of TubeTuning. The
  // last one is 0 until Awake has drawn it.
  return {_heightOffset, _heightMultiplier, _maxZAngle, _maxSideCompression, _jitterSpeed, _maxJitterOffset,
          _jitterTimeOffset};
}

// Only a human on its own: the scene does not call it while a crowd lists the human.
void HumanPlacingAlongTube::Update() {
  engine::Transform& t = GetTransform();
  // The side motion is read before the moving switch is tested, so even a stopped human needs one
  // here.
  const TubeFrame frame = TubeFrame::Of(SideMotion(), t.Parent());
  if (!frame.Follow() || !_isMoving) return;
  const TubeTuning tuning = Tuning();
  const engine::vec3 position = frame.Position(tuning, _initialLocalPosition, _positionInterpolationSpeed, t.LocalPosition());
  // The rotation is worked out from the new position, so the roll fits the place the human is
  // moved to in this frame.
  t.SetLocalPositionAndRotation(position, frame.Rotation(tuning, position));
}

void HumanPlacingAlongTube::Reflect(engine::data::TypeBuilder<HumanPlacingAlongTube>& b) {
  // Only authored values are listed. The drawn phase, the slot, the catch-up speed and the moving
  // switch are set at run time.
  b.Field("_heightOffset", &HumanPlacingAlongTube::_heightOffset,
          {.heading = "Tube floor", .help = "Height of the floor on the centre line, above the crowd object."})
      .Field("_heightMultiplier", &HumanPlacingAlongTube::_heightMultiplier,
             {.help = "Curvature of the floor: extra height per squared unit of sideways distance from the centre."})
      .Field("_maxZAngle", &HumanPlacingAlongTube::_maxZAngle,
             {.help = "Roll, in degrees, of a human as far from the centre line as the crowd's side limit."})
      .Field("_maxSideCompression", &HumanPlacingAlongTube::_maxSideCompression,
             {.help = "The crowd's spread is divided by this at the side limit; 1 keeps it. Never 0."})
      .Field("_jitterSpeed", &HumanPlacingAlongTube::_jitterSpeed,
             {.heading = "Sway", .help = "Angular speed of the sideways sway, in radians per second."})
      .Field("_maxJitterOffset", &HumanPlacingAlongTube::_maxJitterOffset,
             {.help = "Amplitude of the sway, in local units."})
      .Field("_jitterTimeOffsetRange", &HumanPlacingAlongTube::_jitterTimeOffsetRange,
             {.help = "Range (min, max) of each human's sway phase, in seconds, drawn once."});
}

}  // namespace Game::HumanComponents
