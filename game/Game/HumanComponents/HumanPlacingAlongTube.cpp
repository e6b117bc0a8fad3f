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
  _isMoving = true;
}

HumanPlacingAlongTube::CrowdFrame HumanPlacingAlongTube::FrameOf(const Player::PlayerFollowerSideMotion& sideMotion,
                                                                   const engine::Transform* crowd) {
  const engine::track::TrackFollower& follower = sideMotion.TrackFollower();
  CrowdFrame frame;
  frame.follow = follower.Follow();
  if (!frame.follow) return frame;
  frame.dt = engine::Time::DeltaTime();
  frame.time = engine::Time::GameTime();
  frame.s = sideMotion.CurrentSideOffset();
  frame.m = sideMotion.CurrentMaxSideOffset();
  frame.track = follower.GetTrack();
  frame.percent = follower.Percent();
  if (frame.track) frame.length = frame.track->Length();
  if (crowd) {
    frame.depthScale = crowd->LossyScale().z;
    frame.toLocal = glm::inverse(crowd->Rotation());
  }
  return frame;
}

void HumanPlacingAlongTube::Update() {
  if (placedByCrowd_) return;
  Place(FrameOf(SideMotion(), GetTransform().Parent()));
}

void HumanPlacingAlongTube::Place(const CrowdFrame& frame) {
  if (!frame.follow || !_isMoving) return;
  const engine::vec3 position = PlaceLocally(frame);
  const engine::quat rolled = Roll(frame, position.x);
  GetTransform().SetLocalPositionAndRotation(position,
                                             frame.track ? TurnAlongTrack(frame, rolled, position.z) : rolled);
}

engine::vec3 HumanPlacingAlongTube::PlaceLocally(const CrowdFrame& frame) {
  const float s = frame.s;
  const float sway = std::sin((frame.time + _jitterTimeOffset) * _jitterSpeed) * _maxJitterOffset;
  const float compression = MathExtension::Remap(std::abs(s), 0, frame.m, 1, 1 / _maxSideCompression);
  const float x = (_initialLocalPosition.x + sway) * compression;
  const float across = x + s;
  const engine::vec3 target{x, _heightOffset + _heightMultiplier * across * across, _initialLocalPosition.z};
  _positionInterpolationSpeed = Lerp(_positionInterpolationSpeed, 50.0f, 2 * frame.dt);
  return Lerp(GetTransform().LocalPosition(), target, frame.dt * _positionInterpolationSpeed);
}

engine::quat HumanPlacingAlongTube::Roll(const CrowdFrame& frame, float lx) const {
  const float roll = MathExtension::Remap(frame.s + lx, -frame.m, frame.m, -_maxZAngle, _maxZAngle);
  // A roll alone: the Euler rotation with no pitch and no yaw.
  return glm::normalize(glm::angleAxis(roll * engine::math::Deg2Rad, engine::math::Forward));
}

engine::quat HumanPlacingAlongTube::TurnAlongTrack(const CrowdFrame& frame, engine::quat rolled, float lz) const {
  // The crowd object faces along the track at the follower, so a human's local depth is its
  // distance along the arc from there: the nearest point of the track without a search. The
  // turn towards upright along the track is the same in the crowd's space as in the world's.
  // The arc travelled from the follower, as Track::Travel takes it; Forward clamps the fraction.
  const double along = frame.length > 0 ? frame.percent + static_cast<double>(lz * frame.depthScale) / frame.length
                                        : frame.percent;
  const engine::vec3 forward = frame.track->Forward(along);
  return Nlerp(rolled, frame.toLocal * engine::math::LookRotation(forward, engine::math::Up), 5 * frame.dt);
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
