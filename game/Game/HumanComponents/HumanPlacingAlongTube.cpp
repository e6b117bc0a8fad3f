#include "Game/HumanComponents/HumanPlacingAlongTube.h"

#include <cmath>

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Tools/MathExtension.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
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

void HumanPlacingAlongTube::Awake() {
  _jitterTimeOffset = engine::Random::Range(_jitterTimeOffsetRange.x, _jitterTimeOffsetRange.y);
}

Player::PlayerFollowerSideMotion& HumanPlacingAlongTube::SideMotion() const { return *_sideMotion; }

void HumanPlacingAlongTube::SetSplineSideMotion(Player::PlayerFollowerSideMotion& sideMotion) {
  _sideMotion = &sideMotion;
}

void HumanPlacingAlongTube::SetInitialPosition(engine::vec3 initialPosition) {
  _positionInterpolationSpeed = 0;
  _initialLocalPosition = initialPosition;
  _hasTrackFraction = false;
  _isMoving = true;
}

void HumanPlacingAlongTube::Update() {
  if (!_sideMotion->TrackFollower().Follow() || !_isMoving) return;
  const float dt = engine::Time::DeltaTime();
  const float m = _sideMotion->CurrentMaxSideOffset();
  PlaceLocally(dt, _sideMotion->CurrentSideOffset(), m);
  Roll(_sideMotion->CurrentSideOffset(), m);
  TurnAlongTrack(dt);
}

void HumanPlacingAlongTube::PlaceLocally(float dt, float s, float m) {
  const float sway = std::sin((engine::Time::GameTime() + _jitterTimeOffset) * _jitterSpeed) * _maxJitterOffset;
  const float compression = MathExtension::Remap(std::abs(s), 0, m, 1, 1 / _maxSideCompression);
  const float x = (_initialLocalPosition.x + sway) * compression;
  const float across = x + s;
  const engine::vec3 target{x, _heightOffset + _heightMultiplier * across * across, _initialLocalPosition.z};
  _positionInterpolationSpeed = Lerp(_positionInterpolationSpeed, 50.0f, 2 * dt);
  engine::Transform& t = GetTransform();
  t.SetLocalPosition(Lerp(t.LocalPosition(), target, dt * _positionInterpolationSpeed));
}

void HumanPlacingAlongTube::Roll(float s, float m) {
  const float lx = GetTransform().LocalPosition().x;
  const float roll = MathExtension::Remap(s + lx, -m, m, -_maxZAngle, _maxZAngle);
  GetTransform().SetLocalRotation(engine::math::EulerToQuat({0, 0, roll}));
}

void HumanPlacingAlongTube::TurnAlongTrack(float dt) {
  const engine::track::TrackFollower& follower = _sideMotion->TrackFollower();
  const engine::track::Track* track = follower.GetTrack();
  if (!track) return;
  engine::Transform& t = GetTransform();
  // Where this human was a frame ago is the closest hint; a human new to the crowd starts from
  // the follower it runs around.
  if (!_hasTrackFraction) _trackFraction = follower.Percent();
  _trackFraction = track->Project(t.Position(), _trackFraction);
  _hasTrackFraction = true;
  const engine::vec3 forward = track->Forward(_trackFraction);
  t.SetRotation(Nlerp(t.Rotation(), engine::math::LookRotation(forward, engine::math::Up), 5 * dt));
}

void HumanPlacingAlongTube::Reflect(engine::data::TypeBuilder<HumanPlacingAlongTube>& b) {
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
