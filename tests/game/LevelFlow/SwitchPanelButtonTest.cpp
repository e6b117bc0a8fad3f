/*
 * Checks what a click on a panel button sets off: an action on the level manager, then a new UI
 * state and a new camera state. Starting a level happens within the click. Next and restart go
 * through the transition, so their action and both state changes wait until the view has closed,
 * half a second later. The tests therefore look just before and just after that moment, and use
 * the events and the stored counter to tell how often the action ran.
 */
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "Quill/UI/Camera/CameraSystem.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Prefs.h"
#include "engine/ui/Button.h"

namespace level_flow_test {
namespace {

using Quill::UI::Camera::CameraState;
using Quill::UI::Camera::CameraSystem;
using Quill::UI::Main::UIManager;
using Quill::UI::Main::UIState;
using Services::ProgressionStatus;

class Buttons : public LevelFlowFixture {
 protected:
  // Loads three levels and the interface, with or without the camera system. The extra button asks
  // for Win in the UI but Fail for the camera, so a mix-up of the two states would show.
  void Start(bool withCameras = true) {
    AddLevelManager(3);
    // A button that only switches the states.
    const std::string plain = R"({"name": "Plain", "components": [{"type": "Button"}, {"type": "SwitchPanelButton",
        "_levelManagerAction": "None", "_onClickState": "Win", "_cameraState": "Fail"}]})";
    if (withCameras)
      Load({Interface(), Cameras(), MainCameraAndTransition(), plain});
    else
      Load({Interface(), MainCameraAndTransition(), plain});
    Frames(1);
  }
  // Raises the click directly, without a pointer, so a button can be clicked even while its panel
  // would not take a tap.
  void Click(const std::string& button) { Get<engine::ui::Button>(button).OnClick.Raise(); }
  LevelManager& Levels() { return *LevelManager::Default(); }
  UIState Ui() { return UIManager::Default()->CurentState(); }
  CameraState Camera() { return CameraSystem::Default()->CurentState(); }
};

TEST_F(Buttons, StartStartsTheLevelAndSwitchesBothStatesAtOnce) {
  Start();
  Click("UI/Start/Play");
  // No time passes after the click, so the event and both states must be there already.
  EXPECT_EQ(events, (std::vector<Progression>{{ProgressionStatus::Start, "1"}}));
  EXPECT_EQ(Ui(), UIState::Process);
  EXPECT_EQ(Camera(), CameraState::Process);
  EXPECT_EQ(Get<engine::camera::VirtualCamera>("Cameras/Process").Priority(), 1);
}

TEST_F(Buttons, NextWaitsForTheClosedViewThenBuildsTheLevelBeforeSwitchingStates) {
  Start();
  Click("UI/Start/Play");
  Levels().WinLevel();
  std::vector<UIState> uiWhenSelected;
  // Notes the UI state at the moment of selection. Finding Win there proves that the level is
  // built before the panels switch.
  Levels().OnLevelSelected.Add([&] { uiWhenSelected.push_back(Ui()); });
  Click("UI/Win/Next");
  Seconds(0.45f);
  EXPECT_EQ(Ui(), UIState::Win);
  EXPECT_EQ(Levels().CurrentLevelIndex, 0);
  // Only the Start event so far: the completion is reported together with the level change and not
  // with the click.
  EXPECT_EQ(events.size(), 1u);
  Seconds(0.1f);
  EXPECT_EQ(uiWhenSelected, std::vector<UIState>{UIState::Win});
  EXPECT_EQ(Levels().CurrentLevelIndex, 1);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelCount"), 1);
  EXPECT_EQ(events.back(), (Progression{ProgressionStatus::Complete, "1"}));
  EXPECT_EQ(Ui(), UIState::Start);
  EXPECT_EQ(Camera(), CameraState::Start);
}

TEST_F(Buttons, TapsWhileTheViewClosesAreIgnoredSoOnlyOneLevelIsSkipped) {
  Start();
  Levels().WinLevel();
  Click("UI/Win/Next");
  Seconds(0.2f);
  // If these clicks counted, the index and the counter would end beyond 1 and there would be more
  // than one completion.
  Click("UI/Win/Next");
  Click("UI/Win/Next");
  Seconds(1.5f);
  EXPECT_EQ(Levels().CurrentLevelIndex, 1);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelCount"), 1);
  EXPECT_EQ(events.size(), 1u);

  // Once its step has run the button answers again.
  Levels().LoseLevel();
  Click("UI/Fail/Restart");
  Click("UI/Fail/Restart");
  Seconds(1.5f);
  Levels().WinLevel();
  Click("UI/Win/Next");
  Seconds(1.5f);
  EXPECT_EQ(Levels().CurrentLevelIndex, 2);
  // The restart reports a Fail for level 2 and leaves the counter alone, so the next win completes
  // level 2 as well. The index goes 0, 1, 1, 2.
  EXPECT_EQ(events, (std::vector<Progression>{{ProgressionStatus::Complete, "1"},
                                              {ProgressionStatus::Fail, "2"},
                                              {ProgressionStatus::Complete, "2"}}));
}

TEST_F(Buttons, RestartRebuildsTheSameLevelBehindTheTransition) {
  Start();
  Click("UI/Start/Play");
  Levels().LoseLevel();
  Click("UI/Fail/Restart");
  // Just past the closing of the view, so the restart and the switch of states have run while the
  // hole is still opening.
  Seconds(0.6f);
  EXPECT_EQ(Levels().CurrentLevelIndex, 0);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentLevelCount"), 0);
  EXPECT_EQ(events.back(), (Progression{ProgressionStatus::Fail, "1"}));
  EXPECT_EQ(Ui(), UIState::Start);
  EXPECT_EQ(Camera(), CameraState::Start);
}

TEST_F(Buttons, NoActionOnlySwitchesTheStates) {
  Start();
  Click("Plain");
  EXPECT_EQ(Ui(), UIState::Win);
  EXPECT_EQ(Camera(), CameraState::Fail);
  // The action None leaves the level manager alone: no event and no change of index.
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Levels().CurrentLevelIndex, 0);
}

TEST_F(Buttons, WithoutACameraSystemAClickStillSwitchesTheUi) {
  // There is no camera system in this scene, so the button must cope with its absence and still
  // finish the UI switch and the level start.
  Start(false);
  Click("UI/Start/Play");
  EXPECT_EQ(Ui(), UIState::Process);
  EXPECT_EQ(events.size(), 1u);
  Click("Plain");
  EXPECT_EQ(Ui(), UIState::Win);
}

TEST_F(Buttons, ACameraStateAlreadyCurrentTouchesNoPriorityButTheUiStillChanges) {
  Start();
  // A value the camera system would not set itself. The camera state is Start all along, so the
  // restart asks for the state it already has; writing priorities again would replace the 4.
  Get<engine::camera::VirtualCamera>("Cameras/Start").SetPriority(4);
  Levels().LoseLevel();
  Click("UI/Fail/Restart");
  Seconds(0.6f);
  EXPECT_EQ(Ui(), UIState::Start);
  EXPECT_EQ(Get<engine::camera::VirtualCamera>("Cameras/Start").Priority(), 4);
}

}  // namespace
}  // namespace level_flow_test
