#pragma once
// A scene with a canvas, a fixed screen and a clean pointer, and a shorthand for widgets.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/SceneFixture.h"

namespace testing_support {

class UiFixture : public SceneFixture {
 protected:
  UiFixture() {
    engine::Screen::Set(540, 960);  // half the reference resolution: 0.5 pixels per unit
    engine::Input::Reset();
    canvasObject = &scene->CreateObject("Canvas");
    canvas = &canvasObject->AddComponent<engine::ui::Canvas>();
  }
  ~UiFixture() override {
    engine::Input::Reset();
    engine::Screen::Set(540, 960);
  }

  engine::ui::UiSystem& Ui() { return scene->Service<engine::ui::UiSystem>(); }

  struct Layout {
    engine::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0}, size{100};
  };
  engine::GameObject& Widget(const std::string& name, engine::GameObject* parent, const Layout& l) {
    engine::GameObject& go = scene->CreateObject(name, &(parent ? parent : canvasObject)->GetTransform());
    auto& rect = go.AddComponent<engine::ui::UiRect>();
    rect.SetAnchors(l.anchorMin, l.anchorMax);
    rect.SetPivot(l.pivot);
    rect.SetSizeDelta(l.size);
    rect.SetAnchoredPosition(l.position);
    return go;
  }

  // One frame whose pointer events are fed by `feed`, as the platform does before a step.
  template <class F>
  void PointerFrame(F&& feed) {
    engine::Input::BeginFrame();
    feed();
    scene->Step(Step);
  }

  engine::GameObject* canvasObject = nullptr;
  engine::ui::Canvas* canvas = nullptr;
};

}  // namespace testing_support
