#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {

// Clicked when the pointer goes down and comes up on it. The pointer finds a button through the
// raycast target under it: the first enabled button on that image's object or above it.
// A button that is not interactable swallows the press without a click.
class Button final : public Component {
 public:
  static void Reflect(data::TypeBuilder<Button>& b);

  Event<> OnClick;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void Awake() override;

 private:
  bool _interactable = true;
};

}  // namespace engine::ui
