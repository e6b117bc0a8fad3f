/*
 * Runs fades, slides and colour tweens on widgets for a counted number of frames and checks the
 * values part-way and at the end. Durations are in seconds and 60 frames make one second, so a
 * test picks its moment by the frame count. A tween ends early either through tween::Kill, given
 * the pointer that tags it, or because its widget is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiTweens : public testing_support::UiFixture {};

TEST_F(UiTweens, AGroupFadesWithTheDefaultEaseAndCompletesAtItsEnd) {
  UiGroup& group = canvasObject->AddComponent<UiGroup>();
  int completions = 0;
  FadeTo(group, 0, 1).OnComplete([&] { ++completions; });
  Frames(30);
  EXPECT_NEAR(group.Alpha(), 0.25f, 1e-4f);  // OutQuad at half time is 0.75 of the way
  Frames(30);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(completions, 1);
}

// The health bar's change: the slide in progress is stopped by its target and a new one starts
// from where it stood.
TEST_F(UiTweens, ASliderSlideKilledByItsTargetStaysWhereItStood) {
  auto& bar = Widget("Bar", nullptr, {.size = {400, 40}});
  auto& fill = Widget("Fill", &bar, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  Slider& slider = bar.AddComponent<Slider>();
  slider.SetFillRect(fill.GetComponent<UiRect>());
  slider.SetMaxValue(10);
  slider.SetValue(10);

  const int owner = 0;  // the bar component that tags its slides
  // The slide lasts 12 frames, so 6 linear ones take it from 10 to 5. The address of the owner is
  // the tag that Kill matches.
  ValueTo(slider, 0, 0.2f).SetTarget(&owner).SetEase(tween::Ease::Linear);
  Frames(6);
  EXPECT_NEAR(slider.Value(), 5, 1e-3f);
  tween::Kill(&owner);
  // Enough frames to carry the slide on to 0 if it were still running.
  Frames(12);
  EXPECT_NEAR(slider.Value(), 5, 1e-3f);
  EXPECT_NEAR(fill.GetComponent<UiRect>()->AnchorMax().x, 0.5f, 1e-4f);

  ValueTo(slider, 20, 0.2f);  // beyond the maximum: the slider keeps it in range
  Frames(12);
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(UiTweens, ALabelTweensItsColourOrItsAlphaAlone) {
  auto& label = Widget("Label", nullptr, {}).AddComponent<TextLabel>();
  label.SetColor(Color(0, 1, 0, 1));
  ColorTo(label, Color(1, 0, 0, 0.5f), 1).SetEase(tween::Ease::Linear);
  // Half way, each channel stands at its own midpoint: red from 0 to 1 gives 0.5, alpha from 1 to
  // 0.5 gives 0.75.
  Frames(30);
  EXPECT_NEAR(label.GetColor().r, 0.5f, 1e-4f);
  EXPECT_NEAR(label.GetColor().g, 0.5f, 1e-4f);
  EXPECT_NEAR(label.GetColor().a, 0.75f, 1e-4f);
  Frames(30);
  EXPECT_EQ(label.GetColor(), Color(1, 0, 0, 0.5f));

  label.SetColor(Color(0, 1, 0, 1));
  FadeTo(label, 0, 1);
  Frames(60);
  EXPECT_EQ(label.GetColor(), Color(0, 1, 0, 0));
}

TEST_F(UiTweens, ATweenOfADestroyedWidgetStopsQuietlyAndKillTakesTheWidget) {
  auto& go = Widget("Panel", nullptr, {});
  UiGroup& group = go.AddComponent<UiGroup>();
  int completions = 0;
  FadeTo(group, 0, 1).OnComplete([&] { ++completions; });
  Frames(10);
  scene->Destroy(go);
  // With the 10 frames before, this outlasts the 60-frame fade, so a count of zero means it was
  // dropped and is not merely unfinished.
  Frames(60);
  EXPECT_EQ(completions, 0);

  UiGroup& other = canvasObject->AddComponent<UiGroup>();
  FadeTo(other, 0, 1);
  Frames(30);
  // SetTarget was not called here: the fade is already tagged with the group it changes.
  tween::Kill(&other);
  const float stood = other.Alpha();
  Frames(30);
  EXPECT_EQ(other.Alpha(), stood);
}

}  // namespace
