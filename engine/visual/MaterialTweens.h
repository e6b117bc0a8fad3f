#pragma once
// Tweens of a mesh renderer's own colour. Each one gives the renderer its own colour from its
// first update (starting from the colour it shows), stops quietly when the renderer's object is
// destroyed and is tagged with the renderer, so tween::Kill(&renderer) stops it.
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine::visual {

class MeshRenderer;

tween::Tween ColorTo(MeshRenderer& renderer, Color end, float duration);
// The alpha alone; the colour stays as it is shown.
tween::Tween FadeTo(MeshRenderer& renderer, float alpha, float duration);

}  // namespace engine::visual
