#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Game/HumanComponents/HumanPlacingAlongTube.h"
#include "Game/Player/PlayerFollowerSideMotion.h"
#include "RegisterTypes.h"
#include "Tools/MathExtension.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneFile.h"
#include "engine/track/RegisterTypes.h"
#include "engine/track/TrackFollower.h"
#include "tests/support/SceneFixture.h"

using Game::HumanComponents::HumanPlacingAlongTube;
using engine::vec3;

namespace {

// A crowd object on a straight track along z whose side offset stays where a test puts it (its
// side motion eases at speed 0), and one human under it: floor height 0.1, curvature 0.5, roll 30
// degrees at the side limit of 2, squeeze 2, no sway.
class TubePlacement : public testing_support::SceneFixture {
 protected:
  TubePlacement() {
    auto& registry = engine::data::Registry::Global();
    engine::track::RegisterTypes(registry);
    game::RegisterCrowdTypes(registry);
    EXPECT_TRUE(engine::data::LoadSceneFromText(*scene, R"({"objects": [
      {"name": "Track", "components": [{"type": "Track", "points": [[0, 0, 0], [0, 0, 50], [0, 0, 100]]}]},
      {"name": "InputManager", "components": [{"type": "InputManager"}]},
      {"name": "Crowd", "components": [{"type": "TrackFollower", "track": "Track", "startPosition": 0.1},
          {"type": "PlayerFollowerSideMotion", "_splineFollower": "Crowd", "_initialMaxSideOffset": 2}],
       "children": [{"name": "Human", "components": [{"type": "HumanPlacingAlongTube", "_heightOffset": 0.1,
          "_heightMultiplier": 0.5, "_maxZAngle": 30, "_maxSideCompression": 2}]}]}]})",
                                                  "tube.json"));
    follower = scene->Find("Crowd")->GetComponent<engine::track::TrackFollower>();
    human = scene->Find("Crowd/Human")->GetComponent<HumanPlacingAlongTube>();
    human->SetSplineSideMotion(*scene->Find("Crowd")->GetComponent<Game::Player::PlayerFollowerSideMotion>());
  }
  // The crowd at side offset s, stood still on the track with its switch on.
  void Run(float s) {
    follower->SetOffset({s, 0});
    follower->SetFollow(true);
  }
  vec3 Local() const { return human->GetTransform().LocalPosition(); }

  engine::track::TrackFollower* follower = nullptr;
  HumanPlacingAlongTube* human = nullptr;
};

TEST_F(TubePlacement, OnTheCentreLineTheHumanRidesTheFloorsParabolaAndLeansByItsOwnSide) {
  Run(0);
  human->SetInitialPosition({0.6f, 7, 0.4f});  // the slot's y plays no part
  Seconds(3);
  EXPECT_NEAR(Local().x, 0.6f, 1e-4);
  EXPECT_NEAR(Local().y, 0.1f + 0.5f * 0.36f, 1e-4);
  EXPECT_NEAR(Local().z, 0.4f, 1e-4);

  // Rolled by 30 * 0.6 / 2 = 9 degrees, then turned 5 dt of the way upright along the track.
  const engine::quat rolled = engine::math::EulerToQuat({0, 0, 9});
  const float f = 5 * Step;
  const engine::quat expected = glm::normalize(rolled * (1 - f) + engine::quat(1, 0, 0, 0) * f);
  EXPECT_NEAR(std::abs(glm::dot(human->GetTransform().LocalRotation(), expected)), 1, 1e-6);
}

TEST_F(TubePlacement, AtTheSideLimitTheSpreadIsSqueezedAndTheRollGoesPastTheMaximum) {
  Run(2);
  human->SetInitialPosition({0.6f, 0, 0});
  Seconds(3);
  EXPECT_NEAR(Local().x, 0.3f, 1e-4);
  EXPECT_NEAR(Local().y, 0.1f + 0.5f * 2.3f * 2.3f, 1e-3);
  // s + lx = 2.3 of a limit of 2: 34.5 degrees, before the turn towards upright.
  const engine::quat rolled = engine::math::EulerToQuat({0, 0, 34.5f});
  const float f = 5 * Step;
  const engine::quat expected = glm::normalize(rolled * (1 - f) + engine::quat(1, 0, 0, 0) * f);
  EXPECT_NEAR(std::abs(glm::dot(human->GetTransform().LocalRotation(), expected)), 1, 1e-6);
}

TEST_F(TubePlacement, ANewSlotIsApproachedSlowlyAtFirst) {
  Run(0);
  human->SetInitialPosition({1, 0, 2});
  const vec3 start = Local();
  const vec3 target{1, 0.1f + 0.5f, 2};
  Frames(1);
  const float share = 100 * Step * Step;  // the catch-up speed starts from 0 at every new slot
  const vec3 expected = start + (target - start) * share;
  EXPECT_NEAR(glm::distance(Local(), expected), 0, 1e-6);
}

TEST_F(TubePlacement, NothingMovesWhileTheCrowdFollowerIsOff) {
  follower->SetFollow(false);
  human->SetInitialPosition({1, 0, 2});
  const vec3 start = Local();
  const engine::quat turn = human->GetTransform().LocalRotation();
  Seconds(1);
  EXPECT_EQ(Local(), start);
  EXPECT_EQ(human->GetTransform().LocalRotation(), turn);
}

}  // namespace
