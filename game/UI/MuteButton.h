#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class Button;
}

namespace UI {

// The speaker in the corner: a tap mutes or unmutes all sound, and the strike across it shows
// the mute however it was set (the M key sets it too).
class MuteButton : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<MuteButton>& b);

 private:
  void Toggle();

  engine::Ref<engine::ui::Button> _button;
  engine::Ref<engine::GameObject> _mutedMark;
};

}  // namespace UI
