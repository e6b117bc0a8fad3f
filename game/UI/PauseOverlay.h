#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {
class Button;
}

namespace UI {

// While game time stands still (the window is covered or has lost the focus) the game says so
// instead of looking frozen; a tap anywhere on the overlay lets time run again.
class PauseOverlay : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  static void Reflect(engine::data::TypeBuilder<PauseOverlay>& b);

 private:
  void Continue();

  engine::Ref<engine::GameObject> _overlay;
  engine::Ref<engine::ui::Button> _continueButton;
};

}  // namespace UI
