/*
 * Checks how the crowd places a human through TubeFrame against the same position and rotation
 * worked out step by step. A small scene with a track, a follower and a side motion is loaded from
 * JSON and stepped through random percents, side offsets and frame lengths. After each step one
 * TubeFrame is built and asked to place forty random humans, and each answer is compared with
 * PlainPosition and PlainRotation. Both sides read the same motion and engine clock, so they have
 * to be asked within the same step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "Game/HumanComponents/TubeFrame.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "RegisterTypes.h"
#include "Tools/MathExtension.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/track/RegisterTypes.h"
#include "engine/track/SampledTrack.h"
#include "engine/track/Track.h"
#include "engine/track/TrackFollower.h"
#include "tests/support/SceneFixture.h"

using Game::HumanComponents::TubeFrame;
using Game::HumanComponents::TubeTuning;
using engine::quat;
using engine::vec3;

namespace {

// A human's rotation worked out the plain way: the roll as an Euler rotation, the track's
// forward looked up through the whole track and turned by its object, a look rotation with the
// world's up and a normalised interpolation towards it.
quat PlainRotation(const engine::track::Track& track, const engine::track::SampledTrack& sampled,
                   const Game::Player::PlayerFollowerSideMotion& motion, const engine::Transform& crowd,
                   const TubeTuning& tuning, vec3 position) {
  const float s = motion.CurrentSideOffset(), m = motion.CurrentMaxSideOffset();
  // The angle follows the human's full distance from the middle of the track: with m = 2 and
  // maxZAngle = 30, s + x = 1 gives a roll of 15 degrees.
  const float roll = Tools::MathExtension::Remap(s + position.x, -m, m, -tuning.maxZAngle, tuning.maxZAngle);
  const quat rolled = glm::normalize(glm::angleAxis(roll * engine::math::Deg2Rad, engine::math::Forward));
  if (!motion.TrackFollower().GetTrack()) return rolled;
  const float length = track.Length();
  const double percent = motion.TrackFollower().Percent();
  // The human's z is local to the crowd, so it is scaled before it becomes a share of the track: z
  // = 2 at scale 1.5 on a track of length 30 adds 0.1. A track of zero length keeps the follower's
  // percent and avoids the division.
  double along = length > 0 ? percent + static_cast<double>(position.z * crowd.LossyScale().z) / length : percent;
  // A closed track wraps, so 1.05 becomes 0.05 and -0.05 becomes 0.95; an open one stops at its
  // ends.
  along = track.Closed() ? along - std::floor(along) : std::clamp(along, 0.0, 1.0);
  // The fraction is multiplied by the sampled track's own length, which need not equal
  // track.Length().
  const vec3 forward = track.GetTransform().Rotation() * sampled.Forward(along * sampled.Length());
  // The look is in world space and the roll is local to the crowd, so the crowd's rotation is
  // taken out before the two are blended.
  quat look = glm::inverse(crowd.Rotation()) * engine::math::LookRotation(forward, engine::math::Up);
  // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
  // the shorter way round.
  if (glm::dot(rolled, look) < 0) look = -look;
  // A frame of 0.1 s goes half way to the look; from 0.2 s on the clamp leaves the look alone.
  const float f = engine::math::Clamp01(5 * engine::Time::DeltaTime());
  return glm::normalize(rolled * (1 - f) + look * f);
}

// The eased local position worked out the plain way, with the remaps and lerps as they are.
vec3 PlainPosition(const Game::Player::PlayerFollowerSideMotion& motion, const TubeTuning& tuning, vec3 slot,
                   float& speed, vec3 current) {
  const float s = motion.CurrentSideOffset(), m = motion.CurrentMaxSideOffset(), dt = engine::Time::DeltaTime();
  const float sway = std::sin((engine::Time::GameTime() + tuning.jitterTimeOffset) * tuning.jitterSpeed) *
                     tuning.maxJitterOffset;
  // In the middle the crowd keeps its full width, at the largest side offset it is divided by
  // maxSideCompression: with a compression of 2, m = 2 and s = -1 the factor is 0.75.
  const float compression = Tools::MathExtension::Remap(std::abs(s), 0, m, 1, 1 / tuning.maxSideCompression);
  const float x = (slot.x + sway) * compression;
  // The height is a parabola over the distance from the middle of the track: offset 0.1,
  // multiplier 0.2 and x + s = 2 give 0.9.
  const vec3 target{x, tuning.heightOffset + tuning.heightMultiplier * (x + s) * (x + s), slot.z};
  // The caller's speed is eased first, so the move below already uses this frame's value.
  speed = engine::math::Lerp(speed, 50.0f, 2 * dt);
  return engine::math::Lerp(current, target, dt * speed);
}

// One track to run the whole comparison on, and how far the rotation may be off.
struct TrackCase {
  const char* what;
  std::string track;  // the track object's JSON
  bool followed;      // by the crowd's follower; without it a human is only rolled
  float tolerance;    // of the rotation's parts
};

// GoogleTest finds this by argument lookup and prints the description instead of the struct's raw
// bytes.
void PrintTo(const TrackCase& c, std::ostream* out) { *out << c.what; }

class TubePlacementFormula : public testing_support::SceneFixture, public testing::WithParamInterface<TrackCase> {};

// Over many crowd positions, side offsets, frame lengths and humans, the crowd's placement of a
// human is the plain one: the position exactly, the rotation to float precision.
TEST_P(TubePlacementFormula, IsThePlainPlacement) {
  // The types are registered before loading, because the scene text names its components by type.
  auto& registry = engine::data::Registry::Global();
  engine::track::RegisterTypes(registry);
  game::RegisterCrowdTypes(registry);
  ASSERT_TRUE(engine::data::LoadSceneFromText(*scene, R"({"objects": [)" + GetParam().track + R"(,
      {"name": "InputManager", "components": [{"type": "InputManager"}]},
      {"name": "Crowd", "scale": [1.5, 1.5, 1.5], "components": [
          {"type": "TrackFollower", )" + std::string(GetParam().followed ? R"("track": "Track", )" : "") +
                                              R"("followSpeed": 7},
          {"type": "PlayerFollowerSideMotion", "_splineFollower": "Crowd", "_initialMaxSideOffset": 2}]}]})",
                                              "rotation.json"));
  const auto& track = *scene->Find("Track")->GetComponent<engine::track::Track>();
  const engine::track::SampledTrack sampled(track.Points(), track.Rolls(), track.Closed());
  auto& follower = *scene->Find("Crowd")->GetComponent<engine::track::TrackFollower>();
  const auto& motion = *scene->Find("Crowd")->GetComponent<Game::Player::PlayerFollowerSideMotion>();
  const engine::Transform& crowd = follower.GetTransform();
  // The follower may move on by itself during a step; that does no harm, since both calculations
  // read its percent afterwards.
  follower.SetFollow(true);

  // The fixed seed makes a failing frame and human come up again on the next run.
  std::mt19937 random(7);
  auto in = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  int compared = 0;
  float worst = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // The percent runs past both ends of the track and the side offset past the limit of 2 set in
    // the scene, so the clamped and wrapped cases are covered too.
    follower.SetPercent(in(-0.05f, 1.05f));
    follower.SetOffset({in(-2.5f, 2.5f), 0});
    scene->Step(in(0.001f, 0.25f));
    const TubeFrame tube = TubeFrame::Of(motion, &crowd);
    for (int human = 0; human < 40; ++human) {
      // Values in braces are evaluated from left to right, so the order of the random draws is
      // fixed.
      const TubeTuning tuning{in(0, 0.5f), in(0, 0.3f), in(0, 60), in(0.5f, 3), in(0, 8), in(0, 0.3f), in(0, 5)};
      const vec3 slot{in(-3, 3), 0, in(-4, 4)}, current{in(-3, 3), in(0, 1), in(-4, 4)};
      // Both sides change the speed they are given, so each gets its own copy of the same start
      // value.
      float speed = in(0, 50), plainSpeed = speed;
      const vec3 position = tube.Position(tuning, slot, speed, current);
      // Exact equality is meant: a rounding difference in the position or the eased speed fails
      // here.
      ASSERT_TRUE(position == PlainPosition(motion, tuning, slot, plainSpeed, current) && speed == plainSpeed)
          << GetParam().what << ", frame " << frame << ", human " << human;
      const quat plain = PlainRotation(track, sampled, motion, crowd, tuning, position);
      const quat crowdRotation = tube.Rotation(tuning, position);
      // Opposite signs mean the same rotation, so they are lined up before the parts are compared.
      const quat aligned = glm::dot(crowdRotation, plain) < 0 ? -crowdRotation : crowdRotation;
      const engine::vec4 off = glm::abs(engine::vec4(aligned.x, aligned.y, aligned.z, aligned.w) -
                                        engine::vec4(plain.x, plain.y, plain.z, plain.w));
      worst = std::max({worst, off.x, off.y, off.z, off.w});
      ++compared;
    }
  }
  EXPECT_EQ(compared, 300 * 40);
  // The crowd blends the looks of the track's even steps rather than the forwards: off by the
  // square of the turn between two steps, a few millionths on these tight bends.
  EXPECT_LE(worst, GetParam().tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, TubePlacementFormula,
    testing::Values(
        TrackCase{"a rolled bend and climb on a turned, scaled object",
                  R"({"name": "Track", "position": [3, -1, 2], "rotation": [10, 35, -5], "scale": [2, 2, 2],
                      "components": [{"type": "Track", "points": [[0, 0, 0], [0, 2, 20], [15, 6, 35], [30, 6, 40]],
                                      "rolls": [0, 20, -15, 0]}]})",
                  true, 1e-5f},
        TrackCase{"a closed loop, unturned",
                  R"({"name": "Track", "components": [{"type": "Track", "closed": true,
                      "points": [[0, 0, 0], [20, 0, 10], [0, 3, 30], [-20, 0, 10]]}]})",
                  true, 1e-5f},
        TrackCase{"no track followed: the roll alone, exactly",
                  R"({"name": "Track", "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 9]]}]})", false,
                  0}),
    [](const testing::TestParamInfo<TrackCase>& info) {
      // Test names may hold only letters, digits and underscores, so the descriptions above cannot
      // serve as names.
      return std::string(info.index == 0 ? "Turned" : info.index == 1 ? "Closed" : "Untracked");
    });

}  // namespace
