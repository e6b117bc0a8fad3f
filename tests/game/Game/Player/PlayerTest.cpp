/*
 * Drives a crowd scene through level starts, restarts, a defeat and a finish, and checks what the
 * track followers and the cameras do in the frames after each. The tests raise the level events
 * themselves, step frames or seconds by hand, then read the state left behind. The fixture steps
 * no frames of its own, so a test either steps the three that place the followers and spawn the
 * leader, or starts the level early on purpose.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Player/PlayerSplineFollowers.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/game/Game/CrowdScene.h"

namespace {

class PlayerTest : public crowd_test::CrowdScene {
 protected:
  // Subscribed before the test body steps a frame, so the first placement is counted too.
  PlayerTest() { followers().OnPlacedOnSpline.Add([this] { ++placements; }); }
  Game::Player::PlayerSplineFollowers& followers() { return Get<Game::Player::PlayerSplineFollowers>("Player"); }
  engine::track::TrackFollower& cameraFollower() { return Get<engine::track::TrackFollower>("CameraFollower"); }
  int placements = 0;
};

TEST_F(PlayerTest, FollowersStandAtTheStartPlusOneFramesTravelSwitchedOff) {
  Frames(2);
  EXPECT_EQ(placements, 0);
  Frames(1);
  EXPECT_EQ(placements, 1);
  const engine::track::Track& track = *crowdFollower().GetTrack();
  // One Step of travel at playerMoveSpeed from the start percent: the followers have moved this
  // far although Follow already reads false.
  const double expected = track.Travel(gameData.initialPositionOnSpline, gameData.playerMoveSpeed * Step);
  for (engine::track::TrackFollower* follower : {&crowdFollower(), &cameraFollower()}) {
    EXPECT_EQ(follower->GetTrack(), &track);
    EXPECT_NEAR(follower->Percent(), expected, 1e-9);
    EXPECT_FALSE(follower->Follow());
  }
  Frames(10);
  EXPECT_EQ(placements, 1);

  // A new level: the new track, not the one being destroyed with the old level.
  levels().RestartLevel();
  Frames(3);
  EXPECT_EQ(placements, 2);
  // The old track is compared by address alone; expected was computed while its level was still
  // the current one.
  EXPECT_NE(crowdFollower().GetTrack(), &track);
  EXPECT_NEAR(crowdFollower().Percent(), expected, 1e-9);
}

TEST_F(PlayerTest, TheCrowdSetsOffHalfASecondAfterTheStartAndStopsOnDefeat) {
  Frames(3);
  levels().StartLevel();
  Seconds(0.45f);
  EXPECT_FALSE(crowdFollower().Follow());
  Seconds(0.1f);
  EXPECT_TRUE(crowdFollower().Follow());
  EXPECT_TRUE(cameraFollower().Follow());
  EXPECT_TRUE(Leader().AnimationController().IsTriggerSet(Game::HumanComponents::Human::Jump));
  // q and -q are the same turn, so an absolute dot product of 1 with the identity means the model
  // has no local rotation left.
  EXPECT_NEAR(std::abs(glm::dot(Leader().AnimationController().GetTransform().LocalRotation(), engine::quat(1, 0, 0, 0))), 1,
              1e-5);

  levels().LoseLevel();
  EXPECT_FALSE(crowdFollower().Follow());
  EXPECT_FALSE(cameraFollower().Follow());
}

TEST_F(PlayerTest, AStartBeforeTheLeaderIsSpawnedWaitsForIt) {
  levels().StartLevel();
  Frames(3);
  EXPECT_FALSE(crowdFollower().Follow());
  Seconds(0.55f);
  EXPECT_TRUE(crowdFollower().Follow());
  EXPECT_TRUE(Leader().AnimationController().IsTriggerSet(Game::HumanComponents::Human::Jump));

  // After the next selection the old leader is not started again before the new one is there.
  levels().RestartLevel();
  levels().StartLevel();
  Frames(2);
  EXPECT_FALSE(crowdFollower().Follow());
  Frames(1);
  Seconds(0.55f);
  EXPECT_TRUE(crowdFollower().Follow());
}

TEST_F(PlayerTest, SelectingALevelCutsTheCameraToTheGeneralViewOneFrameLater) {
  Frames(3);
  auto& follow = Get<engine::camera::VirtualCamera>("CameraFollower/FollowCamera");
  levels().OnFinishReached.Raise();
  EXPECT_EQ(follow.Priority(), 10);
  EXPECT_EQ(follow.Follow(), &Leader().GetTransform());
  EXPECT_EQ(follow.LookAt(), &Leader().GetTransform());

  auto& main = Get<engine::camera::Camera>("MainCamera");
  auto& brain = Get<engine::camera::CameraBrain>("MainCamera");
  // Moved away first, so that the match with the general view below is not just where the camera
  // already stood.
  main.GetTransform().SetPosition({40, 40, 40});
  levels().RestartLevel();
  EXPECT_EQ(follow.Priority(), 0);
  EXPECT_FALSE(brain.Enabled());
  Frames(1);
  const engine::Transform& general = scene->Find("GeneralCamera")->GetTransform();
  EXPECT_NEAR(glm::distance(main.GetTransform().Position(), general.Position()), 0, 1e-5);
  Frames(1);
  EXPECT_TRUE(brain.Enabled());
}

}  // namespace
