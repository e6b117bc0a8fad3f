/*
 * Works out a widget's opacity and pointer input by walking from its object up to the root,
 * passing over objects without an enabled group.
 */
#include "engine/ui/UiGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

// UiSystem's lists record the nearest enabled group of each widget, so they must be built again.
void UiGroup::OnEnable() { UiSystem::WidgetsChanged(); }

void UiGroup::OnDisable() { UiSystem::WidgetsChanged(); }

void UiGroup::SetAlpha(float alpha) { _alpha = math::Clamp01(alpha); }

const UiGroup* UiGroup::On(const GameObject& object) {
  const UiGroup* g = object.GetComponent<UiGroup>();
  return g && g->Enabled() ? g : nullptr;
}

// Groups at 0.5 and 0.4 give 0.2; with no group the result stays 1.
float UiGroup::AlphaOf(const Transform& object) {
  float alpha = 1;
  for (const Transform* t = &object; t; t = t->Parent())
    if (const UiGroup* g = On(t->GetGameObject())) alpha *= g->_alpha;
  return alpha;
}

bool UiGroup::ReceivesPointer(const Transform& object) {
  for (const Transform* t = &object; t; t = t->Parent())
    if (const UiGroup* g = On(t->GetGameObject()); g && !g->_interactable) return false;
  return true;
}

}  // namespace engine::ui
