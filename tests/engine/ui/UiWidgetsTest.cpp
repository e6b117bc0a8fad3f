#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteMask.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiWidgets : public testing_support::UiFixture {};

TEST_F(UiWidgets, ASliderKeepsItsValueInRangeAndItsFillFollows) {
  auto& bar = Widget("Bar", nullptr, {.size = {400, 40}});
  auto& fill = Widget("Fill", &bar, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  fill.AddComponent<Image>();
  Slider& slider = bar.AddComponent<Slider>();
  slider.SetFillRect(fill.GetComponent<UiRect>());
  auto fillWidth = [&] { return fill.GetComponent<UiRect>()->LocalRect().Size().x; };
  EXPECT_FLOAT_EQ(fillWidth(), 0);

  // Init(10) as the bar does it: the maximum first, then the value.
  slider.SetMaxValue(10);
  slider.SetValue(10);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1);
  EXPECT_FLOAT_EQ(fillWidth(), 400);
  slider.SetValue(5);
  EXPECT_FLOAT_EQ(fillWidth(), 200);
  const Quad2 c = fill.GetComponent<UiRect>()->ScreenCorners();
  EXPECT_FLOAT_EQ(c[0].x, 270 - 100);  // it grows from the bar's left edge
  EXPECT_FLOAT_EQ(c[2].x, 270);

  slider.SetValue(12);
  EXPECT_FLOAT_EQ(slider.Value(), 10);
  slider.SetValue(-3);
  EXPECT_FLOAT_EQ(slider.Value(), 0);
  slider.SetValue(8);
  slider.SetMaxValue(4);  // a lower maximum pulls the value down with it
  EXPECT_FLOAT_EQ(slider.Value(), 4);
  slider.SetMinValue(4);  // an empty range
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);
  EXPECT_FLOAT_EQ(fillWidth(), 0);
}

TEST_F(UiWidgets, ASpriteMaskNamesItsSpritesAndShrinksWithItsScale) {
  GameObject& effect = scene->CreateObject("Transition");
  effect.GetTransform().SetPosition({0, 0, 5});
  Sprite& back = effect.AddComponent<Sprite>();
  back.SetSize({4, 2});
  GameObject& holeObject = scene->CreateObject("Hole", &effect.GetTransform());
  SpriteMask& hole = holeObject.AddComponent<SpriteMask>();
  hole.SetSize({2, 2});
  hole.SetMaskedSprites({back});
  Sprite& other = scene->CreateObject("Other").AddComponent<Sprite>();
  EXPECT_TRUE(hole.Masks(back));
  EXPECT_FALSE(hole.Masks(other));

  const Quad3 b = back.WorldCorners();
  EXPECT_EQ(b[0], vec3(-2, -1, 5));
  EXPECT_EQ(b[2], vec3(2, 1, 5));
  holeObject.GetTransform().SetLocalScale(0.5f);
  EXPECT_EQ(hole.WorldCorners()[2], vec3(0.5f, 0.5f, 5));
  holeObject.GetTransform().SetLocalScale(0);  // closed: the hole covers nothing
  EXPECT_EQ(hole.WorldCorners()[0], hole.WorldCorners()[2]);

  // A masked sprite that goes reads as empty; the hole itself lives on.
  hole.SetMaskedSprites({back, other});
  scene->Destroy(other.GetGameObject());
  Frames(1);
  EXPECT_TRUE(hole.MaskedSprites()[0] == &back);
  EXPECT_TRUE(hole.MaskedSprites()[1] == nullptr);
}

}  // namespace
