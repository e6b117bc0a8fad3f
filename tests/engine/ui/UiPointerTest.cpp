#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A full-screen backdrop button, and a panel of two nested groups holding an OK button in the
// middle of the screen (270 x 480 pixels) with a label on top of it.
class UiPointer : public testing_support::UiFixture {
 protected:
  static constexpr vec2 Middle{270, 480};
  static constexpr vec2 Edge{20, 20};

  UiPointer() {
    back = &Widget("Back", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    back->AddComponent<Image>();
    backButton = &back->AddComponent<Button>();
    panel = &Widget("Panel", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    panelGroup = &panel->AddComponent<UiGroup>();
    panelGroup->SetAlpha(0.5f);
    inner = &Widget("Inner", panel, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    inner->AddComponent<UiGroup>().SetAlpha(0.4f);
    ok = &Widget("Ok", inner, {.size = {200, 200}});
    okImage = &ok->AddComponent<Image>();
    okButton = &ok->AddComponent<Button>();
    Widget("Caption", ok, {.size = {400, 400}}).AddComponent<TextLabel>().SetText("OK");
    okButton->OnClick.Add([this] { ++okClicks; });
    backButton->OnClick.Add([this] { ++backClicks; });
  }

  float AlphaOf(const Component& widget) {
    for (const UiDrawItem& item : Ui().DrawList())
      if (item.image == &widget || item.label == &widget) return item.alpha;
    ADD_FAILURE() << "not drawn";
    return -1;
  }

  void Click(vec2 down, vec2 up) {
    PointerFrame([&] { Input::Press(down); });
    PointerFrame([&] { Input::Move(up); });
    PointerFrame([&] { Input::Release(up); });
  }

  GameObject *back, *panel, *inner, *ok;
  UiGroup* panelGroup;
  Image* okImage;
  Button *backButton, *okButton;
  int okClicks = 0, backClicks = 0;
};

TEST_F(UiPointer, NestedGroupsMultiplyOpacityAndTheirPointerFlags) {
  EXPECT_FLOAT_EQ(AlphaOf(*okImage), 0.2f);
  EXPECT_FLOAT_EQ(AlphaOf(*back->GetComponent<Image>()), 1.0f);
  EXPECT_FLOAT_EQ(UiGroup::AlphaOf(ok->GetTransform()), 0.2f);

  EXPECT_EQ(Ui().HitTest(Middle), okImage);  // the label above it takes no pointer
  EXPECT_EQ(Ui().ButtonAt(Middle), okButton);
  EXPECT_EQ(Ui().ButtonAt(Edge), backButton);

  // A transparent panel still takes the pointer; one without the pointer flag neither takes nor
  // blocks it, whatever its children's own groups say.
  panelGroup->SetAlpha(0);
  EXPECT_EQ(Ui().ButtonAt(Middle), okButton);
  panelGroup->SetInteractable(false);
  EXPECT_FALSE(UiGroup::ReceivesPointer(ok->GetTransform()));
  EXPECT_EQ(Ui().ButtonAt(Middle), backButton);
  // A disabled group has no say.
  panelGroup->SetEnabled(false);
  EXPECT_EQ(Ui().ButtonAt(Middle), okButton);
  EXPECT_FLOAT_EQ(AlphaOf(*okImage), 0.4f);
}

TEST_F(UiPointer, TheTopMostTargetWinsAndBlocksWhatLiesBelow) {
  // A later sibling is drawn later, on top: an image without a button blocks the OK button.
  auto& cover = Widget("Cover", nullptr, {.size = {100, 100}});
  Image& coverImage = cover.AddComponent<Image>();
  EXPECT_EQ(Ui().HitTest(Middle), &coverImage);
  EXPECT_EQ(Ui().ButtonAt(Middle), nullptr);

  coverImage.SetRaycastTarget(false);
  EXPECT_EQ(Ui().ButtonAt(Middle), okButton);
  coverImage.SetRaycastTarget(true);
  cover.GetTransform().SetSiblingIndex(0);  // now under everything
  EXPECT_EQ(Ui().ButtonAt(Middle), okButton);

  // A canvas with a higher sorting order is on top, though it comes first in the scene.
  GameObject& popupCanvas = scene->CreateObject("Popup");
  popupCanvas.GetTransform().SetSiblingIndex(0);
  popupCanvas.AddComponent<Canvas>().SetSortingOrder(5);
  auto& popup = scene->CreateObject("Sheet", &popupCanvas.GetTransform());
  popup.AddComponent<UiRect>().SetSizeDelta({100, 100});
  Image& sheet = popup.AddComponent<Image>();
  EXPECT_EQ(Ui().HitTest(Middle), &sheet);
  EXPECT_EQ(Ui().DrawList().back().image, &sheet);
  popupCanvas.GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(Ui().HitTest(Middle), okImage);

  // Scaled to nothing, a widget covers no point.
  ok->GetTransform().SetLocalScale(0);
  EXPECT_EQ(Ui().ButtonAt(Middle), backButton);
}

TEST_F(UiPointer, AClickIsAPressAndAReleaseOnTheSameButton) {
  Click(Middle, Middle);
  EXPECT_EQ(okClicks, 1);

  Click(Middle, Edge);  // slid off before letting go
  Click(Edge, Middle);  // slid onto it
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(backClicks, 0);

  PointerFrame([&] {  // a tap within one frame
    Input::Press(Middle);
    Input::Release(Middle);
  });
  EXPECT_EQ(okClicks, 2);

  okButton->SetInteractable(false);
  Click(Middle, Middle);
  EXPECT_EQ(okClicks, 2);
  EXPECT_EQ(backClicks, 0);  // the disabled button still covers the backdrop
  okButton->SetInteractable(true);

  // A panel that stops taking the pointer between press and release gets no click.
  PointerFrame([&] { Input::Press(Middle); });
  panelGroup->SetInteractable(false);
  PointerFrame([&] { Input::Release(Middle); });
  EXPECT_EQ(okClicks, 2);
  EXPECT_EQ(backClicks, 0);

  // A button destroyed while pressed is forgotten.
  panelGroup->SetInteractable(true);
  PointerFrame([&] { Input::Press(Middle); });
  scene->Destroy(*ok);
  PointerFrame([] {});
  PointerFrame([&] { Input::Release(Middle); });
  EXPECT_EQ(okClicks, 2);
  EXPECT_EQ(backClicks, 0);
  Click(Middle, Middle);
  EXPECT_EQ(backClicks, 1);
}

TEST_F(UiPointer, ClickHandlersRunBeforeTheFramesUpdate) {
  struct Probe : Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  auto& probe = scene->CreateObject("Probe").AddComponent<Probe>();
  int updatesSeen = -1;
  okButton->OnClick.Add([&] { updatesSeen = probe.updates; });
  PointerFrame([&] { Input::Press(Middle); });
  PointerFrame([&] { Input::Release(Middle); });
  EXPECT_EQ(updatesSeen, 1);
}

}  // namespace
