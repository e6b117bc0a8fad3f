/*
 * Maps each UI state to its panel and, on a change, swaps the two panels and tells the listeners.
 */
#include "Quill/UI/Main/UIManager.h"

#include "engine/data/Registry.h"

namespace Quill::UI::Main {

void UIManager::Awake() {
  _default = this;
  // The map takes its own copies of the panel Refs, so a panel field changed after Awake has no
  // effect on it.
  _stateToPanel = {{UIState::Start, _startPanel},
                   {UIState::Process, _processPanel},
                   {UIState::Win, _winPanel},
                   {UIState::Fail, _failPanel}};
}

void UIManager::SetCurentState(UIState state) {
  if (state == _curentState) return;
  // Both lookups come before either panel is touched, so a state missing from the map throws with
  // the screen unchanged.
  Panel& shown = *_stateToPanel.at(state);
  Panel& hidden = *_stateToPanel.at(_curentState);
  shown.ShowPanel();
  hidden.HidePanel();
  if (OnStateChanged.HasHandlers()) OnStateChanged.Raise(_curentState, state);
  _curentState = state;
}

void UIManager::Reflect(engine::data::TypeBuilder<UIManager>& b) {
  b.Field("_startPanel", &UIManager::_startPanel)
      .Field("_processPanel", &UIManager::_processPanel)
      .Field("_winPanel", &UIManager::_winPanel)
      .Field("_failPanel", &UIManager::_failPanel)
      .Field("_curentState", &UIManager::_curentState, {.help = "The state at start; its panel is the one not hidden."});
}

}  // namespace Quill::UI::Main
