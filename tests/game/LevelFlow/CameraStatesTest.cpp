/*
 * Checks how state changes turn into virtual camera priorities, on a scene holding just the four
 * state cameras. Each test writes states and reads back the priorities, the change event or the
 * stored state. No frames are stepped, so the effects must be there when the setter returns.
 */
#include <array>
#include <vector>

#include "LevelFlowFixture.h"
#include "Quill/UI/Camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"

namespace level_flow_test {
namespace {

using Quill::UI::Camera::CameraState;
using Quill::UI::Camera::CameraSystem;

class CameraStates : public LevelFlowFixture {
 protected:
  CameraStates() { Load({Cameras()}); }
  CameraSystem& System() { return Get<CameraSystem>("Cameras"); }
  engine::camera::VirtualCamera& Camera(const char* name) {
    return Get<engine::camera::VirtualCamera>(std::string("Cameras/") + name);
  }
  std::array<int, 4> Priorities() {
    return {Camera("Start").Priority(), Camera("Process").Priority(), Camera("Win").Priority(),
            Camera("Fail").Priority()};
  }
};

TEST_F(CameraStates, EachChangeRaisesTheNewCameraAndLowersTheOldOneOnly) {
  Camera("Fail").SetPriority(5);  // untouched by changes that neither enter nor leave Fail
  // The rows build on one another: each change starts from the priorities the row before left, and
  // the last one overwrites Fail's 5 with 1.
  struct Step {
    CameraState state;
    std::array<int, 4> priorities;
  } steps[] = {{CameraState::Process, {0, 1, 0, 5}},
               {CameraState::Win, {0, 0, 1, 5}},
               {CameraState::Start, {1, 0, 0, 5}},
               {CameraState::Fail, {0, 0, 0, 1}}};
  for (const Step& step : steps) {
    System().SetCurentState(step.state);
    EXPECT_EQ(Priorities(), step.priorities) << int(step.state);
  }
}

TEST_F(CameraStates, WritingTheCurrentStateDoesNothingAndAChangeIsRaisedBeforeTheStore) {
  std::vector<std::array<int, 3>> heard;  // old, new, state read in the handler
  System().OnStateChanged.Add([&](CameraState o, CameraState n) {
    heard.push_back({int(o), int(n), int(System().CurentState())});
  });
  // A marker value: 7 would be lost if writing the current state set the priorities again.
  Camera("Process").SetPriority(7);
  System().SetCurentState(CameraState::Start);
  EXPECT_EQ(Camera("Process").Priority(), 7);
  EXPECT_TRUE(heard.empty());
  System().SetCurentState(CameraState::Process);
  // The third number is 0 because the handler still reads Start while it is told of Process, 1.
  EXPECT_EQ(heard, (std::vector<std::array<int, 3>>{{0, 1, 0}}));
  EXPECT_EQ(System().CurentState(), CameraState::Process);
}

}  // namespace
}  // namespace level_flow_test
