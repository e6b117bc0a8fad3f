/*
 * Makes a waking button ask its scene for the UiSystem service, ignoring the result.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Button::Awake() { GetGameObject().GetScene().Service<UiSystem>(); }

}  // namespace engine::ui
