/*
 * Checks the two widgets that show the state of a run: the title with the level number and the
 * health bar. The title is read straight after loading and again after a trip through the win
 * panel. The bar is driven by the UI state, which scales it in and out along X, and by its own
 * value slides. Since both are animations, the tests step frames and compare the scale and the
 * slider at chosen times.
 */
#include <string>

#include "LevelFlowFixture.h"
#include "Quill/UI/Elements/PlayerHealthBar.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"

namespace level_flow_test {
namespace {

using Quill::UI::Elements::PlayerHealthBar;
using Quill::UI::Main::UIManager;
using Quill::UI::Main::UIState;

class LevelTitleTest : public LevelFlowFixture {};

TEST_F(LevelTitleTest, TheNumberSitsBetweenTheTextsWithOneSpaceOnEachSideEvenWhenATextIsEmpty) {
  struct Case {
    // The spaces belong to the number and not to the texts, so an empty text still leaves its
    // space: "LEVEL" and "" give "LEVEL 1 ".
    const char *before, *after, *shown;
  } cases[] = {{"LEVEL", "", "LEVEL 1 "}, {"", "", " 1 "}, {"", "GO", " 1 GO"}, {"LEVEL", "GO!", "LEVEL 1 GO!"}};
  for (const Case& c : cases) {
    scene.reset();
    scene = std::make_unique<engine::Scene>();
    // The manager is created before the panel, so the title finds a level number. The text is read
    // without running a frame.
    AddLevelManager(1);
    Load({R"({"name": "Panel", "components": [{"type": "UiGroup"}, {"type": "Panel"}], "children": [
             {"name": "Title", "components": [{"type": "TextLabel"}, {"type": "LevelTitle",
               "_titleTextBeforeNum": ")" + std::string(c.before) + R"(", "_titleTextAfterNum": ")" + c.after +
          R"("}]}]})"});
    EXPECT_EQ(Get<engine::ui::TextLabel>("Panel/Title").Text(), c.shown);
  }
}

TEST_F(LevelTitleTest, TheStartPanelShownAgainAfterNextShowsTheNewNumber) {
  AddLevelManager(3);
  Load({Interface(), MainCameraAndTransition()});
  Frames(1);
  LevelManager::Default()->WinLevel();
  Seconds(0.5f);
  Get<engine::ui::Button>("UI/Win/Next").OnClick.Raise();
  // The level changes half a second into the transition, so 0.6 seconds is just past the change.
  Seconds(0.6f);
  EXPECT_EQ(Get<engine::ui::TextLabel>("UI/Start/Title").Text(), "LEVEL 2 ");
}

class Bar : public LevelFlowFixture {
 protected:
  // The bar on an object of its own: on the process panel it would start only once shown.
  Bar() {
    AddLevelManager(1);
    Load({Interface(), R"({"name": "Bar", "scale": [0, 1, 1],
                          "components": [{"type": "Slider"}, {"type": "PlayerHealthBar"}]})"});
    Frames(1);
  }
  float ScaleX() { return PlayerHealthBar::Default()->GetTransform().LocalScale().x; }
  engine::ui::Slider& Slider() { return Get<engine::ui::Slider>("Bar"); }
  // The extremes of the bar's X scale over `seconds`.
  std::pair<float, float> Range(float seconds) {
    // The scale before the first frame counts too, so an extreme at the very start is not missed.
    float low = ScaleX(), high = ScaleX();
    for (float t = 0; t < seconds; t += Step) {
      Frames(1);
      low = std::min(low, ScaleX());
      high = std::max(high, ScaleX());
    }
    return {low, high};
  }
};

TEST_F(Bar, EntersWithAnOvershootAndLeavesWithAPullBack) {
  UIManager::Default()->SetCurentState(UIState::Process);
  auto [low, high] = Range(0.5f);
  // Growing from 0 never dips below it, passes 1 and settles there. On the way out the bar swells
  // past 1 once more before it shrinks to 0.
  EXPECT_FLOAT_EQ(low, 0);
  EXPECT_GT(high, 1.01f);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  UIManager::Default()->SetCurentState(UIState::Win);
  std::tie(low, high) = Range(0.5f);
  EXPECT_GT(high, 1.01f);
  EXPECT_FLOAT_EQ(ScaleX(), 0);
  UIManager::Default()->SetCurentState(UIState::Fail);  // neither enters nor leaves the run
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(ScaleX(), 0);
}

TEST_F(Bar, AValueSlideStopsTheGrowthWhereItIs) {
  PlayerHealthBar::Default()->Init(10);
  EXPECT_FLOAT_EQ(Slider().MaxValue(), 10);
  EXPECT_FLOAT_EQ(Slider().Value(), 10);
  UIManager::Default()->SetCurentState(UIState::Process);
  Seconds(0.2f);
  // The growth is still under way at 0.2 seconds. The slide takes over and the scale freezes at
  // whatever it had reached, so that value is remembered rather than computed.
  PlayerHealthBar::Default()->ChangeValue(5);
  const float stopped = ScaleX();
  EXPECT_GT(stopped, 0);
  Seconds(0.1f);
  // The slide is still running after 0.1 seconds and done by 0.25. With a maximum of 10, the value
  // 5 is a half.
  EXPECT_GT(Slider().Value(), 5);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(Slider().Value(), 5);
  EXPECT_FLOAT_EQ(Slider().NormalizedValue(), 0.5f);
  EXPECT_FLOAT_EQ(ScaleX(), stopped);
}

}  // namespace
}  // namespace level_flow_test
