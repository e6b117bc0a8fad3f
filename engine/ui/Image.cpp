/*
 * Tells UiSystem whenever an image is enabled or disabled.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiSystem.h"

namespace engine::ui {

void Image::OnEnable() { UiSystem::WidgetsChanged(); }

void Image::OnDisable() { UiSystem::WidgetsChanged(); }

}  // namespace engine::ui
