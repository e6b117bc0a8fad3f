/*
 * Shows a value on a slider and widens or narrows the bar as the UI state changes. Awake finds the
 * slider that Init and ChangeValue need, and Start subscribes to the UI manager. The value and
 * width tweens share this component as their target, so one Kill stops both kinds.
 */
#include "Quill/UI/Elements/PlayerHealthBar.h"

#include "Quill/UI/Main/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"

namespace Quill::UI::Elements {

using Main::UIManager;
using Main::UIState;
namespace tween = engine::tween;

void PlayerHealthBar::Awake() {
  _default = this;
  _slider = GetGameObject().GetComponent<engine::ui::Slider>();
  GetGameObject().SetActive(true);
}

void PlayerHealthBar::Start() {
  if (const auto& ui = UIManager::Default()) ui->OnStateChanged.Add(this, &PlayerHealthBar::HandleOnUIStateChanged);
}

void PlayerHealthBar::OnDestroy() {
  if (const auto& ui = UIManager::Default())
    ui->OnStateChanged.Remove(this, &PlayerHealthBar::HandleOnUIStateChanged);
}

void PlayerHealthBar::Init(float value) {
  _slider->SetMaxValue(value);
  // The maximum is set first, so the value is within the new range when it is written.
  _slider->SetValue(value);
}

void PlayerHealthBar::ChangeValue(float value) {
  tween::Kill(this);
  engine::ui::Slider* slider = &*_slider;
  tween::To([slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); }, value, 0.2f,
            slider->Life())
      .SetTarget(this);
}

void PlayerHealthBar::HandleOnUIStateChanged(UIState o, UIState n) {
  tween::Kill(this);
  // Entering Process widens the bar to 1 and leaving it narrows it to 0; a change between two
  // other states just stops the running tweens.
  if (n == UIState::Process) tween::ScaleXTo(GetTransform(), 1, 0.5f).SetEase(tween::Ease::OutBack).SetTarget(this);
  if (o == UIState::Process) tween::ScaleXTo(GetTransform(), 0, 0.5f).SetEase(tween::Ease::InBack).SetTarget(this);
}

}  // namespace Quill::UI::Elements
