#pragma once
#include <cstdint>

#include "Quill/UI/Camera/CameraState.h"
#include "Quill/UI/Main/UIState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class Button;
}

namespace Quill::UI::Elements {

// A button that tells the level manager what to do, then switches the UI and camera states.
// Restart and next run behind the closing transition, so the new level is built out of sight.
class SwitchPanelButton : public engine::Component {
 public:
  enum class LevelManagerAction : std::int32_t { None = 0, Start = 1, Restart = 2, Next = 3 };

  void Awake() override;

  static void Reflect(engine::data::TypeBuilder<SwitchPanelButton>& b);

 private:
  void HandleOnButtonClicked();
  void Complete();

  Main::UIState _onClickState = Main::UIState::Start;
  Camera::CameraState _cameraState = Camera::CameraState::Start;
  LevelManagerAction _levelManagerAction = LevelManagerAction::None;
  engine::Ref<engine::ui::Button> _button;
  // A second tap while the view closes would run a second level action: two levels skipped.
  bool transitionRunning_ = false;
};

}  // namespace Quill::UI::Elements
