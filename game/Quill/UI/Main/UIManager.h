#pragma once
#include <map>

#include "Quill/UI/Main/Panel.h"
#include "Quill/UI/Main/UIState.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Quill::UI::Main {

// Keeps the current UI state and shows its panel while hiding the previous state's panel.
class UIManager : public engine::Component {
 public:
  // Empty until the manager is created, and again once it is destroyed; using it then throws.
  static const engine::Ref<UIManager>& Default() { return _default; }

  UIState CurentState() const { return _curentState; }
  // Writing the current state does nothing. Otherwise the new panel is shown before the old one
  // hides, and OnStateChanged(old, new) is raised while CurentState still reads the old state.
  void SetCurentState(UIState state);

  engine::Event<UIState, UIState> OnStateChanged;

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<UIManager>& b);

 private:
  engine::Ref<Panel> _startPanel;
  engine::Ref<Panel> _processPanel;
  engine::Ref<Panel> _winPanel;
  engine::Ref<Panel> _failPanel;
  std::map<UIState, engine::Ref<Panel>> _stateToPanel;
  UIState _curentState = UIState::Start;

  static inline engine::Ref<UIManager> _default;
};

}  // namespace Quill::UI::Main
