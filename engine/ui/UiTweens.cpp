/*
 * Builds tweens that read and write a widget through its own getters and setters. Each step
 * therefore has the setter's effects: a slider clamps its value and resizes its fill, and a group
 * keeps its opacity in [0, 1]. Each tween is tied to the widget's life and names the widget as its
 * target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiGroup.h"

namespace engine::ui {
namespace {

// The accessors capture only the widget's address, which the widget's life guards.
template <class W, class V, auto Get, auto Set>
tween::Tween Animate(W& widget, V end, float duration) {
  W* w = &widget;
  return tween::To([w] { return (w->*Get)(); }, [w](V value) { (w->*Set)(value); }, end, duration, widget.Life())
      .SetTarget(&widget);
}

}  // namespace

tween::Tween FadeTo(UiGroup& group, float endAlpha, float duration) {
  return Animate<UiGroup, float, &UiGroup::Alpha, &UiGroup::SetAlpha>(group, endAlpha, duration);
}

tween::Tween ValueTo(Slider& slider, float end, float duration) {
  return Animate<Slider, float, &Slider::Value, &Slider::SetValue>(slider, end, duration);
}

tween::Tween ColorTo(Label& label, Color end, float duration) {
  return Animate<Label, Color, &Label::GetColor, &Label::SetColor>(label, end, duration);
}

// Alpha has no accessor pair of its own on a label, so this one cannot go through Animate.
tween::Tween FadeTo(Label& label, float endAlpha, float duration) {
  Label* l = &label;
  return tween::To([l] { return l->GetColor().a; },
                   [l](float alpha) {
                     // The colour is read again at each step, so red, green and blue changed
                     // during the fade are kept.
                     Color c = l->GetColor();
                     c.a = alpha;
                     l->SetColor(c);
                   },
                   endAlpha, duration, label.Life())
      .SetTarget(&label);
}

}  // namespace engine::ui
