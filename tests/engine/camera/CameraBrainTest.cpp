/*
 * Moves a main camera among virtual cameras and checks which one is live and how the main camera
 * gets to it. The fixture sets up a brain and two cameras of equal priority; tests raise, disable
 * or destroy cameras and then run frames, in which the brain acts on the change. The first live
 * camera is taken at once, a later one over a two-second eased blend unless it is cut or the blend
 * time is 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "tests/engine/camera/Near.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::camera;
using camera_test::AngleBetween;
using camera_test::ExpectNear;

namespace {

class CameraBrainTest : public testing_support::SceneFixture {
 protected:
  CameraBrainTest() {
    GameObject& main = scene->CreateObject("Main Camera");
    brain = &main.AddComponent<CameraBrain>();
    a = &AddCamera("A", {0, 0, 0}, {0, 0, 0}, 0);
    b = &AddCamera("B", {10, 4, 0}, {0, 90, 0}, 0);
  }
  VirtualCamera& AddCamera(std::string name, vec3 position, vec3 euler, int priority) {
    GameObject& go = scene->CreateObject(std::move(name));
    go.GetTransform().SetPosition(position);
    go.GetTransform().SetEulerAngles(euler);
    VirtualCamera& vcam = go.AddComponent<VirtualCamera>();
    // Setting the priority counts as raising, so among cameras added with equal priority the last
    // one added is live.
    vcam.SetPriority(priority);
    return vcam;
  }
  Transform& Main() { return brain->GetTransform(); }
  void ExpectOn(const VirtualCamera& vcam) {
    ExpectNear(Main().Position(), vcam.GetTransform().Position(), 1e-5f, "position");
    EXPECT_LT(AngleBetween(Main().Rotation(), vcam.GetTransform().Rotation()), 1e-2f);
  }
  // Brings the brain to rest on A, then makes B live.
  void SwitchToB() {
    a->SetPriority(5);
    // Without this frame B would be the first live camera the brain sees and be taken at once,
    // with no blend.
    Frames(1);
    ExpectOn(*a);
    b->SetPriority(6);
  }

  CameraBrain* brain;
  VirtualCamera* a;
  VirtualCamera* b;
};

TEST_F(CameraBrainTest, LiveIsTheHighestPriorityAndOnATieTheLatestRaisedOrEnabled) {
  VirtualCamera& c = AddCamera("C", {0, 0, 5}, {0, 0, 0}, 0);
  struct Step {
    std::function<void()> act;
    VirtualCamera* live;
    const char* what;
  };
  // The steps build on each other, so their order matters. B goes off with its object in the
  // eighth and stays off, which leaves A at -1 above C at -2, and then C alone once A is
  // destroyed.
  const Step steps[] = {
      {[] {}, &c, "all at 0: the one enabled last"},
      {[&] { b->SetPriority(3); }, b, "highest"},
      {[&] { a->SetPriority(3); }, a, "tie: raised last"},
      {[&] { b->SetPriority(3); }, b, "setting the same priority again counts as raising"},
      {[&] { b->SetEnabled(false); }, a, "a disabled camera is never live"},
      {[&] { c.SetPriority(3); }, &c, "tie again"},
      {[&] { b->SetEnabled(true); }, b, "enabling counts as raising"},
      {[&] { b->GetGameObject().SetActive(false); }, &c, "nor is one on an inactive object"},
      {[&] { a->SetPriority(-1); c.SetPriority(-2); }, a, "negative priorities still rank"},
      {[&] { scene->Destroy(a->GetGameObject()); }, &c, "a destroyed camera leaves"},
  };
  for (const Step& s : steps) {
    s.act();
    Frames(2);  // a destroyed object goes at the end of its frame
    EXPECT_EQ(brain->LiveCamera(), s.live) << s.what;
  }
}

TEST_F(CameraBrainTest, TheFirstLiveCameraIsTakenAtOnce) {
  b->SetPriority(1);
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  ExpectOn(*b);
}

TEST_F(CameraBrainTest, ANewLiveCameraIsBlendedToOverTwoSecondsEasedSmoothly) {
  SwitchToB();
  const vec3 from = a->GetTransform().Position(), to = b->GetTransform().Position();
  const quat fromRotation = a->GetTransform().Rotation(), toRotation = b->GetTransform().Rotation();
  Frames(1);  // the blend starts in the step that sees the change
  EXPECT_TRUE(brain->IsBlending());
  ExpectOn(*a);

  int elapsed = 0;
  for (int frames : {30, 30, 30, 29}) {
    Frames(frames);
    elapsed += frames;
    // The start frame is not counted, and 2 is the blend time in seconds: after 30 frames u is
    // 0.25 and w is 0.1875 - 0.03125 = 0.156, which puts x at 1.56 of 10.
    const float u = static_cast<float>(elapsed) * Step / 2;
    const float w = 3 * u * u - 2 * u * u * u;
    ExpectNear(Main().Position(), glm::mix(from, to, w), 1e-4f, "blended position");
    EXPECT_LT(AngleBetween(Main().Rotation(), math::Slerp(fromRotation, toRotation, w)), 0.05f) << "u = " << u;
    EXPECT_TRUE(brain->IsBlending());
  }
  // The last check was at frame 119; two more go past the 120 that end the blend, so rounding at
  // exactly 2 s does not matter.
  Frames(2);
  EXPECT_FALSE(brain->IsBlending());
  ExpectOn(*b);
}

TEST_F(CameraBrainTest, TheBlendRunsOnGameTime) {
  SwitchToB();
  // One frame to start the blend and 30 of its 120, so the camera is on its way when time stops.
  Frames(31);
  const vec3 halfway = Main().Position();
  Time::SetTimeScale(0);
  Frames(60);
  ExpectNear(Main().Position(), halfway, 1e-6f, "paused");
}

TEST_F(CameraBrainTest, ACutOrABlendTimeOfZeroJumps) {
  SwitchToB();
  // Called before the frame that would start the blend, the cut makes that frame jump instead.
  brain->Cut();
  Frames(1);
  EXPECT_FALSE(brain->IsBlending());
  ExpectOn(*b);

  // A cut in the middle of a blend ends it.
  a->SetPriority(7);
  Frames(40);
  ASSERT_TRUE(brain->IsBlending());
  brain->Cut();
  Frames(1);
  ExpectOn(*a);

  brain->SetBlendTime(0);
  b->SetPriority(8);
  Frames(1);
  ExpectOn(*b);
}

TEST_F(CameraBrainTest, ASwitchedOffBrainLeavesTheCameraWhereItIsPut) {
  SwitchToB();
  Frames(20);  // mid-blend
  brain->SetEnabled(false);
  const vec3 put{-3, 2, -8};
  Main().SetPosition(put);
  Main().SetEulerAngles({0, 45, 0});
  Frames(30);
  ExpectNear(Main().Position(), put, 1e-6f, "off");

  // On again with the same live camera: it goes straight there, the old blend forgotten.
  brain->SetEnabled(true);
  Frames(1);
  ExpectOn(*b);

  // Off, the camera put somewhere, another camera raised, on again: it blends from where it was put.
  brain->SetEnabled(false);
  Main().SetPosition(put);
  // A is raised while the brain is off, so the brain meets the change only when it is back on.
  a->SetPriority(9);
  Frames(2);
  brain->SetEnabled(true);
  Frames(1);
  ExpectNear(Main().Position(), put, 1e-6f, "the blend starts where the camera was put");
  Frames(60);
  // 60 of 120 frames give u = 0.5 and w = 0.75 - 0.25 = 0.5, so the camera is at (-1.5, 1, -4),
  // midway to A at the origin.
  ExpectNear(Main().Position(), glm::mix(put, a->GetTransform().Position(), 0.5f), 1e-4f, "halfway");
}

}  // namespace
