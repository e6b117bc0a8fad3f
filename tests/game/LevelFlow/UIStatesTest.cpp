/*
 * Checks how the UI state decides which panel is visible and which takes the pointer. A change of
 * state shows the new panel, hides the old one, tells the listeners and only then stores the new
 * value. Showing and hiding are fades, so the tests compare alpha, activity and interactability at
 * several times. Winning and losing on the level manager lead into the same path.
 */
#include <string>
#include <vector>

#include "LevelFlowFixture.h"
#include "Quill/UI/Main/Panel.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/ui/UiGroup.h"

namespace level_flow_test {
namespace {

using Quill::UI::Main::Panel;
using Quill::UI::Main::UIManager;
using Quill::UI::Main::UIState;

class UIStates : public LevelFlowFixture {
 protected:
  UIStates() {
    AddLevelManager(2);
    Load({Interface()});
    // One frame is run here, so each test begins with the start panel as the only active one.
    Frames(1);
  }
  UIManager& Ui() { return Get<UIManager>("UI"); }
  bool Active(const std::string& panel) { return scene->Find("UI/" + panel)->ActiveSelf(); }
  engine::ui::UiGroup& Group(const std::string& panel) { return Get<engine::ui::UiGroup>("UI/" + panel); }
};

TEST_F(UIStates, BeforeTheFirstFrameOnlyTheStartPanelStaysAndTakesThePointer) {
  for (const char* panel : {"Start", "Process", "Win", "Fail"}) {
    const bool start = std::string(panel) == "Start";
    EXPECT_EQ(Active(panel), start) << panel;
    EXPECT_EQ(Group(panel).Interactable(), start) << panel;
  }
}

TEST_F(UIStates, TheNewPanelShowsBeforeTheOldHidesAndTheChangeIsRaisedBeforeTheStore) {
  std::vector<std::string> order;
  // The callback records whether the panel is active while onPanelShow is raised, because the
  // order of the entries alone would not tell.
  Get<Panel>("UI/Win").onPanelShow.Add([&] { order.push_back(std::string("show Win, active ") + (Active("Win") ? "yes" : "no")); });
  Get<Panel>("UI/Start").onPanelHide.Add([&] { order.push_back("hide Start"); });
  Ui().OnStateChanged.Add([&](UIState o, UIState n) {
    order.push_back("changed " + std::to_string(int(o)) + " to " + std::to_string(int(n)) + ", reads " +
                    std::to_string(int(Ui().CurentState())));
  });
  Ui().SetCurentState(UIState::Win);
  // Start is 0 and Win is 2. "reads 0" means that a listener asking for the current state during
  // the change still gets the old one and must use its second argument for the new.
  EXPECT_EQ(order, (std::vector<std::string>{"show Win, active yes", "hide Start", "changed 0 to 2, reads 0"}));
  EXPECT_EQ(Ui().CurentState(), UIState::Win);

  order.clear();
  // Setting the current state again raises nothing and starts no hide. The half second would let a
  // wrong fade-out finish and be seen, and it also lets the start panel go.
  Ui().SetCurentState(UIState::Win);
  Seconds(0.5f);
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(Active("Win"));
  EXPECT_FALSE(Active("Start"));
}

TEST_F(UIStates, AShownPanelFadesInAndAHiddenOneLosesThePointerAtOnceAndGoesWhenFadedOut) {
  Ui().SetCurentState(UIState::Process);
  EXPECT_FLOAT_EQ(Group("Process").Alpha(), 0);
  // The pointer moves over at once, while the new panel is still fully transparent, so the two
  // panels never take it together during the fade.
  EXPECT_TRUE(Group("Process").Interactable());
  EXPECT_FALSE(Group("Start").Interactable());
  Seconds(0.2f);
  EXPECT_GT(Group("Process").Alpha(), 0.5f);
  EXPECT_LT(Group("Process").Alpha(), 1);
  // The old panel has to stay active until its fade ends; by 0.3 seconds it has reached 0 and is
  // switched off.
  EXPECT_TRUE(Active("Start"));
  Seconds(0.1f);
  EXPECT_FLOAT_EQ(Group("Process").Alpha(), 1);
  EXPECT_FLOAT_EQ(Group("Start").Alpha(), 0);
  EXPECT_FALSE(Active("Start"));
}

TEST_F(UIStates, WinningShowsTheWinPanelBeforeTheWinIsHeardAndRepeatsChangeNoPanel) {
  LevelManager& levels = *LevelManager::Default();
  std::vector<UIState> heardIn;
  // Records the state as the listeners see it: Win or Fail is already in place when the event
  // arrives.
  levels.OnLevelWin.Add([&] { heardIn.push_back(Ui().CurentState()); });
  levels.OnLevelLose.Add([&] { heardIn.push_back(Ui().CurentState()); });
  int changes = 0;
  Ui().OnStateChanged.Add([&](UIState, UIState) { ++changes; });
  levels.WinLevel();
  levels.LoseLevel();
  levels.LoseLevel();
  EXPECT_EQ(heardIn, (std::vector<UIState>{UIState::Win, UIState::Fail, UIState::Fail}));
  // Start to Win and Win to Fail make two changes. The second loss is still heard, but finds Fail
  // already set.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(events.empty());  // winning and losing report nothing
}

}  // namespace
}  // namespace level_flow_test
