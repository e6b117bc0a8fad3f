/*
 * Carries one click through to a change of level, UI panel and camera. Awake subscribes to the
 * child button; the click handler either completes at once or hands completion to the transition
 * effect as a callback. Complete then runs the level action before it touches the UI and camera
 * states. One flag spans the time from the click to that callback, and clicks in between are
 * dropped.
 */
#include "Quill/UI/Elements/SwitchPanelButton.h"

#include "LevelManager.h"
#include "LevelTransitionEffect.h"
#include "Quill/UI/Camera/CameraSystem.h"
#include "Quill/UI/Main/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/Button.h"

namespace Quill::UI::Elements {

void SwitchPanelButton::Awake() {
  _button = GetGameObject().GetComponentInChildren<engine::ui::Button>();
  _button->OnClick.Add(this, &SwitchPanelButton::HandleOnButtonClicked);
}

void SwitchPanelButton::HandleOnButtonClicked() {
  if (transitionRunning_) return;
  if (_levelManagerAction != LevelManagerAction::Restart && _levelManagerAction != LevelManagerAction::Next) {
    Complete();
    return;
  }
  LevelTransitionEffect& effect = *LevelTransitionEffect::Default();
  // Set before DoTransition, so a callback that ran inside that call would still leave the flag
  // cleared.
  transitionRunning_ = true;
  // The callback can come after this component is destroyed, so it holds a Ref and tests it
  // instead of using a raw this.
  effect.DoTransition([self = engine::Ref<SwitchPanelButton>(this)] {
    if (self) self->Complete();
  });
}

void SwitchPanelButton::Complete() {
  // Cleared first: a completion that throws must not leave the button dead.
  transitionRunning_ = false;
  // Read through a Ref so that a scene without a level manager throws instead of crashing.
  const engine::Ref<LevelManager> levels = LevelManager::Default();
  switch (_levelManagerAction) {
    case LevelManagerAction::Next: levels->NextLevel(); break;
    case LevelManagerAction::Restart: levels->RestartLevel(); break;
    case LevelManagerAction::Start: levels->StartLevel(); break;
    case LevelManagerAction::None: break;
  }
  Main::UIManager::Default()->SetCurentState(_onClickState);
  // The camera system is optional: a scene without one still switches its UI.
  if (const auto& cameras = Camera::CameraSystem::Default()) cameras->SetCurentState(_cameraState);
}

void SwitchPanelButton::Reflect(engine::data::TypeBuilder<SwitchPanelButton>& b) {
  b.Field("_onClickState", &SwitchPanelButton::_onClickState, {.help = "The UI state after a click."})
      .Field("_cameraState", &SwitchPanelButton::_cameraState, {.help = "The camera state after a click."})
      .Field("_levelManagerAction", &SwitchPanelButton::_levelManagerAction,
             {.help = "Told to the level manager first; Restart and Next run behind the transition."});
}

}  // namespace Quill::UI::Elements
