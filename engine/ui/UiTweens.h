#pragma once
// Tweens of the interface's own values. Each one is tagged with the widget it animates, so
// tween::Kill(&widget) stops it, and stops quietly once the widget is destroyed.
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class Label;
class Slider;
class UiGroup;

// The group's opacity.
tween::Tween FadeTo(UiGroup& group, float endAlpha, float duration);
// The slider's value, kept in its range on the way as SetValue keeps it.
tween::Tween ValueTo(Slider& slider, float end, float duration);
// The label's colour, or its alpha alone.
tween::Tween ColorTo(Label& label, Color end, float duration);
tween::Tween FadeTo(Label& label, float endAlpha, float duration);

}  // namespace engine::ui
