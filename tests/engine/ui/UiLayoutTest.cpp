#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

class UiLayout : public testing_support::UiFixture {
 protected:
  static void ExpectRect(const UiRect& rect, vec2 min, vec2 max) {
    const Quad2 c = rect.ScreenCorners();
    EXPECT_NEAR(c[0].x, min.x, 1e-3f);
    EXPECT_NEAR(c[0].y, min.y, 1e-3f);
    EXPECT_NEAR(c[2].x, max.x, 1e-3f);
    EXPECT_NEAR(c[2].y, max.y, 1e-3f);
    EXPECT_NEAR(c[1].x, min.x, 1e-3f);  // the order is bottom-left, top-left, top-right, ...
    EXPECT_NEAR(c[1].y, max.y, 1e-3f);
  }
};

TEST_F(UiLayout, AnchorsAndPivotsFollowTheScreenAtTwoSizes) {
  auto& corner = Widget("Corner", nullptr, {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1},
                                            .position = {-20, -30}, .size = {200, 100}});
  auto& band = Widget("Band", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .size = {-40, -40}});
  auto& inner = Widget("Inner", &band, {.pivot = {0, 0}, .position = {10, 10}, .size = {50, 50}});
  auto rect = [](GameObject& go) -> UiRect& { return *go.GetComponent<UiRect>(); };

  // Portrait at half the reference: the canvas is 1080 x 1920 units of half a pixel.
  Ui().Layout();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
  ExpectRect(rect(corner), {430, 895}, {530, 945});
  ExpectRect(rect(band), {10, 10}, {530, 470});
  ExpectRect(rect(inner), {275, 245}, {300, 270});

  // Landscape: the height decides, the canvas widens to 3413.3 units and the anchors follow.
  Screen::Set(1920, 1080);
  Ui().Layout();
  const float s = 1080.0f / 1920.0f;
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), s);
  const float width = 1920 / s;
  ExpectRect(rect(corner), {(width - 220) * s, 1790 * s}, {(width - 20) * s, 1890 * s});
  ExpectRect(rect(band), {20 * s, 20 * s}, {(width - 20) * s, 940 * s});
  ExpectRect(rect(inner), {(width / 2 + 10) * s, 490 * s}, {(width / 2 + 60) * s, 540 * s});
  EXPECT_FLOAT_EQ(rect(inner).AnchoredPosition().x, 10);
}

TEST_F(UiLayout, TransformScaleAppliesAroundThePivotToTheWholeSubtree) {
  auto& band = Widget("Band", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .size = {-40, -40}});
  auto& inner = Widget("Inner", &band, {.pivot = {0, 0}, .position = {10, 10}, .size = {50, 50}});
  Ui().Layout();

  band.GetTransform().SetLocalScale(2);
  // The band's pivot (its centre, 270 x 240 pixels) stays; everything below doubles around it.
  const Quad2 b = band.GetComponent<UiRect>()->ScreenCorners();
  EXPECT_NEAR(b[0].x, 270 - 520, 1e-3f);
  EXPECT_NEAR(b[2].y, 240 + 460, 1e-3f);
  const Quad2 i = inner.GetComponent<UiRect>()->ScreenCorners();
  EXPECT_NEAR(i[0].x, 280, 1e-3f);
  EXPECT_NEAR(i[0].y, 250, 1e-3f);
  EXPECT_NEAR(i[2].x, 330, 1e-3f);

  band.GetTransform().SetLocalScale(vec3(0, 1, 1));  // a bar shrunk to nothing in x
  const Quad2 flat = band.GetComponent<UiRect>()->ScreenCorners();
  EXPECT_FLOAT_EQ(flat[0].x, flat[2].x);
}

TEST_F(UiLayout, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
  auto& band = Widget("Band", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .size = {-40, -40}});
  auto& hand = Widget("Hand", &band, {.pivot = {0, 0}, .position = {10, 10}, .size = {50, 50}});
  Ui().Layout();

  // World positions of screen widgets are pixels: a picture put under the finger stays there.
  hand.GetTransform().SetPosition({300, 300, 0});
  Ui().Layout();
  EXPECT_NEAR(hand.GetTransform().Position().x, 300, 1e-3f);
  const vec2 kept = hand.GetComponent<UiRect>()->AnchoredPosition();
  EXPECT_NEAR(kept.x, 60, 1e-3f);  // (300 - 270) pixels / 0.5 from the band's centre
  EXPECT_NEAR(kept.y, 120, 1e-3f);

  // A new screen keeps that offset from the anchors, in canvas units.
  Screen::Set(1920, 1080);
  Ui().Layout();
  const float s = 1080.0f / 1920.0f;
  EXPECT_NEAR(hand.GetTransform().Position().x, (1920 / s / 2 + 60) * s, 1e-2f);
  EXPECT_NEAR(hand.GetTransform().Position().y, (480 + 120) * s, 1e-2f);

  // Reparenting with the world placement kept reads back against the new parent.
  hand.GetTransform().SetParent(&canvasObject->GetTransform());
  Ui().Layout();
  EXPECT_NEAR(hand.GetTransform().Position().y, 600 * s, 1e-2f);
  EXPECT_NEAR(hand.GetComponent<UiRect>()->AnchoredPosition().y, 600 - 960, 1e-2f);
}

TEST_F(UiLayout, ACopyMadeDuringAFrameIsPlacedWhenEnabled) {
  auto& panel = Widget("Panel", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
  panel.SetActive(false);
  auto& badge = Widget("Badge", &panel, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                                         .position = {100, 200}});
  badge.GetTransform().SetLocalPosition({-5, -5, 0});  // a stale placement, as a template may carry
  panel.SetActive(true);
  EXPECT_NEAR(badge.GetTransform().Position().x, 50, 1e-3f);
  EXPECT_NEAR(badge.GetTransform().Position().y, 100, 1e-3f);
}

TEST_F(UiLayout, AnInactiveWidgetsNewSizeReachesItsChildrenAtTheNextLayout) {
  auto& panel = Widget("Panel", nullptr, {.size = {200, 200}});
  auto& corner = Widget("Corner", &panel, {.anchorMin = {1, 1}, .anchorMax = {1, 1}});
  Ui().Layout();
  EXPECT_EQ(vec2(corner.GetTransform().LocalPosition()), vec2(100, 100));
  // Hidden widgets are laid out too, so that they show up in place.
  panel.SetActive(false);
  panel.GetComponent<UiRect>()->SetSizeDelta({400, 400});
  Ui().Layout();
  EXPECT_EQ(vec2(corner.GetTransform().LocalPosition()), vec2(200, 200));
}

}  // namespace
