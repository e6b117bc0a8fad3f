#pragma once
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine {
class GameObject;
class Transform;
}

namespace engine::ui {

// Opacity and pointer input for a whole subtree of widgets. Nested groups multiply their
// opacities and combine their pointer flags: a widget receives the pointer only when every
// enabled group above it (its own object included) lets it. A widget that does not receive the
// pointer does not block it either: the pointer goes through to whatever lies below.
class UiGroup final : public Component {
 public:
  static void Reflect(data::TypeBuilder<UiGroup>& b);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);  // kept in [0, 1]
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  void OnEnable() override;
  void OnDisable() override;

  // The enabled group on `object`, if any.
  static const UiGroup* On(const GameObject& object);
  // The opacity that the groups on `object` and its ancestors give it.
  static float AlphaOf(const Transform& object);
  // Whether the groups on `object` and its ancestors let it receive the pointer.
  static bool ReceivesPointer(const Transform& object);

 private:
  float _alpha = 1;
  bool _interactable = true;
};

}  // namespace engine::ui
