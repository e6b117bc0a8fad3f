#pragma once
#include "Quill/UI/Main/UIState.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class Slider;
}

namespace Quill::UI::Elements {

// A bar that slides into view while the level runs and out of view when it ends.
class PlayerHealthBar : public engine::Component {
 public:
  static const engine::Ref<PlayerHealthBar>& Default() { return _default; }

  // A full bar of `value`.
  void Init(float value);
  // Slides the value to `value`, stopping the bar's running tweens where they are.
  void ChangeValue(float value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void HandleOnUIStateChanged(Main::UIState o, Main::UIState n);

  engine::Ref<engine::ui::Slider> _slider;

  static inline engine::Ref<PlayerHealthBar> _default;
};

}  // namespace Quill::UI::Elements
