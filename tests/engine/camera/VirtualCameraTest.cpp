/*
 * Runs a virtual camera against a moving target and checks its placement after whole frames. The
 * target is moved either directly between frames or by a component in LateUpdate, which shows that
 * the camera reads the target after that step. Following changes only the position and looking
 * only the rotation, so each test also checks that the other part stayed put. The last test
 * measures how damping closes a gap at three frame rates.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "tests/engine/camera/Near.h"
#include "tests/support/SceneFixture.h"

using namespace engine;
using namespace engine::camera;
using camera_test::ExpectNear;

namespace {

// Moves its object in LateUpdate, the last step before the cameras.
struct LateMover : Component {
  // Called once per LateUpdate while set; when empty, the object stays where the test puts it.
  std::function<void(Transform&)> move;
  void LateUpdate() override {
    if (move) move(GetTransform());
  }
};

class VirtualCameraTest : public testing_support::SceneFixture {
 protected:
  // The target stays at the origin unless a test moves it, while the camera starts away from it
  // and turned, so an unwanted move or turn shows up. Neither follow nor look-at is set here.
  VirtualCameraTest() {
    GameObject& t = scene->CreateObject("Target");
    target = &t.GetTransform();
    mover = &t.AddComponent<LateMover>();
    GameObject& c = scene->CreateObject("VCam");
    c.GetTransform().SetPosition({0, 5, -10});
    c.GetTransform().SetEulerAngles({10, 20, 0});
    vcam = &c.AddComponent<VirtualCamera>();
  }
  Transform& Cam() { return vcam->GetTransform(); }

  // These point into objects owned by the scene; target and mover belong to the same object.
  Transform* target;
  LateMover* mover;
  VirtualCamera* vcam;
};

TEST_F(VirtualCameraTest, WithoutTargetsItKeepsItsOwnPlacement) {
  const quat rotation = Cam().Rotation();
  Frames(5);
  ExpectNear(Cam().Position(), {0, 5, -10}, 1e-6f, "position");
  EXPECT_LT(camera_test::AngleBetween(Cam().Rotation(), rotation), 1e-3f);
}

TEST_F(VirtualCameraTest, FollowOffsetIsInTheTargetsAxesAndIgnoresItsScale) {
  vcam->SetFollow(target);
  vcam->SetFollowOffset({0, 2, -5});
  // If the scale were applied, the offset (0, 2, -5) would become (0, 6, -15) and the position
  // check would fail.
  target->SetLocalScale(3);
  const quat rotation = Cam().Rotation();
  // The target moves and turns in LateUpdate: the camera keeps up in the same frame.
  mover->move = [](Transform& t) {
    t.SetPosition(t.Position() + vec3(0.5f, 0, 1));
    t.SetEulerAngles(t.EulerAngles() + vec3(0, 15, 0));
  };
  for (int frame = 0; frame < 8; ++frame) {
    Frames(1);
    const vec3 expected = target->Position() + target->Rotation() * vec3(0, 2, -5);
    ExpectNear(Cam().Position(), expected, 1e-4f, "behind the target");
  }
  // A quarter turn of yaw puts "behind" on the target's -x side.
  mover->move = nullptr;
  // The mover is cleared first, otherwise its LateUpdate would shift and turn this placement again
  // before the camera reads it.
  target->SetPosition({0, 0, 0});
  target->SetEulerAngles({0, 90, 0});
  Frames(1);
  ExpectNear(Cam().Position(), {-5, 2, 0}, 1e-4f, "turned a quarter");
  EXPECT_LT(camera_test::AngleBetween(Cam().Rotation(), rotation), 1e-3f) << "following alone does not turn it";
}

TEST_F(VirtualCameraTest, LookAtTurnsTheCameraWithWorldUpKeptUp) {
  vcam->SetLookAt(target);
  target->SetPosition({4, 1, 6});
  Frames(1);
  const vec3 towards = glm::normalize(vec3(4, 1, 6) - vec3(0, 5, -10));
  ExpectNear(Cam().Forward(), towards, 1e-5f, "forward");
  // A level right axis means no roll, and the upward check below rules out the upside-down answer,
  // whose right axis is level too.
  EXPECT_NEAR(Cam().Right().y, 0, 1e-5f);
  EXPECT_GT(Cam().Up().y, 0);
  ExpectNear(Cam().Position(), {0, 5, -10}, 1e-6f, "looking alone does not move it");

  // The look-at offset is in the target's axes: after a quarter turn its z is world +x.
  target->SetEulerAngles({0, 90, 0});
  vcam->SetLookAtOffset({0, 0, 2});
  Frames(1);
  // The offset (0, 0, 2) turned by 90 degrees of yaw is (2, 0, 0), so the point looked at is (4 +
  // 2, 1, 6).
  ExpectNear(Cam().Forward(), glm::normalize(vec3(6, 1, 6) - vec3(0, 5, -10)), 1e-5f, "offset point");
}

TEST_F(VirtualCameraTest, DampingClosesAGapExponentiallyAtAnyFrameRate) {
  vcam->SetFollow(target);
  vcam->SetDamping(0.5f);
  Frames(1);
  // Without the snap the camera would still be on its way from (0, 5, -10), and the gaps measured
  // below would not start at 10.
  ExpectNear(Cam().Position(), {0, 0, 0}, 1e-6f, "the first step after enabling snaps to the target");

  struct Case {
    float step;
  };
  for (Case c : {Case{1.0f / 60}, Case{1.0f / 30}, Case{1.0f / 144}}) {
    target->SetPosition(target->Position() + vec3(10, 0, 0));
    const vec3 goal = target->Position();
    float previous = 10;
    for (int i = 0; i < 3; ++i) {
      // A third of the damping time is 10, 5 or 24 whole frames at the three steps. Each third
      // divides the gap by the cube root of 100, about 4.64: 10, 2.15, 0.46, 0.1.
      Seconds(0.5f / 3, c.step);
      const float gap = glm::distance(Cam().Position(), goal);
      EXPECT_LT(gap, previous) << "step " << c.step;
      previous = gap;
    }
    // 99% of the gap closed in the damping time, whatever the frame rate.
    EXPECT_NEAR(previous, 0.1f, 2e-3f) << "step " << c.step;
    // Six more damping times leave almost nothing of the gap, so the next case also starts 10
    // away.
    Seconds(3, c.step);
  }
}

}  // namespace
