#include <gtest/gtest.h>

#include "Game/Player/PlayerFollowerSideMotion.h"
#include "Services/InputManager.h"
#include "engine/core/Input.h"
#include "tests/game/Game/CrowdScene.h"

namespace {

// The screen is 540 x 960: 54 pixels across are a tenth of the viewport, one world unit of the
// crowd's offset with the scene's multiplier of 10; the side limit is 2.
class SideMotion : public crowd_test::CrowdScene {
 protected:
  SideMotion() { Frames(3); }
  void Press(float x) { Pointer([&] { engine::Input::Press({x, 480}); }); }
  void MoveTo(float x) { Pointer([&] { engine::Input::Move({x, 480}); }); }
  void Release() { Pointer([&] { engine::Input::Release(engine::Input::PointerPosition()); }); }
  template <class F>
  void Pointer(F&& event) {
    engine::Input::BeginFrame();
    event();
    Frames(1);
  }
  void Hold(float seconds) {
    for (float t = 0; t < seconds; t += Step) Pointer([] {});
  }
  Services::InputManager& input() { return Get<Services::InputManager>("InputManager"); }
  float Offset() { return crowdFollower().Offset().x; }
};

TEST_F(SideMotion, TheDeltaIsZeroInTheFrameThePointerGoesDown) {
  Press(100);
  MoveTo(154);
  Release();
  Press(400);  // far from where the last drag ended
  EXPECT_EQ(input().InputDelta(), engine::vec2(0));
  EXPECT_EQ(input().InputDeltaNormalized(), engine::vec2(0));
  MoveTo(427);
  EXPECT_NEAR(input().InputDelta().x, 0.05f, 1e-6);
  EXPECT_NEAR(input().InputDeltaNormalized().x, 1, 1e-6);
  MoveTo(427);  // held still
  EXPECT_EQ(input().InputDelta(), engine::vec2(0));
}

TEST_F(SideMotion, TheTargetStopsAtTheLimitAndDraggingBackLeavesItAtOnce) {
  Press(100);
  for (float x = 154; x <= 370; x += 54) MoveTo(x);  // five units to the right
  Hold(2);
  EXPECT_NEAR(Offset(), 2, 1e-3);
  auto& sideMotion = Get<Game::Player::PlayerFollowerSideMotion>("Crowd");
  EXPECT_FLOAT_EQ(sideMotion.CurrentSideOffset(), Offset());
  EXPECT_FLOAT_EQ(sideMotion.CurrentMaxSideOffset(), 2);

  MoveTo(316);  // one unit back: from the limit, not from the five units dragged
  Hold(2);
  EXPECT_NEAR(Offset(), 1, 1e-3);  // held: no spring back
}

TEST_F(SideMotion, LettingGoSpringsBackToTheMiddle) {
  Press(100);
  MoveTo(154);
  Hold(2);
  ASSERT_NEAR(Offset(), 1, 1e-3);
  Release();
  Hold(0.2f);
  const float early = Offset();
  EXPECT_LT(early, 1);
  EXPECT_GT(early, 0.3f);
  Hold(4);
  EXPECT_NEAR(Offset(), 0, 1e-3);
}

TEST_F(SideMotion, TheCameraFollowerClosesAFifthOfItsGapEveryFrame) {
  auto& camera = Get<engine::track::TrackFollower>("CameraFollower");
  camera.SetOffset({1, 0});
  Frames(1);
  EXPECT_NEAR(camera.Offset().x, 0.8f, 1e-6);
  Frames(1);
  EXPECT_NEAR(camera.Offset().x, 0.64f, 1e-6);

  // The crowd at its limit: the camera aims at its own limit of 1.
  Press(100);
  for (float x = 154; x <= 262; x += 54) MoveTo(x);
  Hold(3);
  EXPECT_NEAR(camera.Offset().x, 1, 1e-3);
}

}  // namespace
