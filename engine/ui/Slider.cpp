/*
 * Every setter ends in Refresh, which clamps the value before deriving the fill's anchors from it.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/UiRect.h"

namespace engine::ui {

void Slider::SetValue(float value) {
  _value = value;
  Refresh();
}

void Slider::SetMinValue(float value) {
  _minValue = value;
  Refresh();
}

void Slider::SetMaxValue(float value) {
  _maxValue = value;
  Refresh();
}

float Slider::NormalizedValue() const {
  const float range = _maxValue - _minValue;
  // A reversed range works too: from 10 down to 0, the value 4 gives -6 / -10 = 0.6.
  return range == 0 ? 0 : math::Clamp01((_value - _minValue) / range);
}

void Slider::SetFillRect(UiRect* fill) {
  _fillRect = fill;
  Refresh();
}

void Slider::Refresh() {
  // std::clamp needs its low bound first, which a reversed range would break.
  _value = std::clamp(_value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  if (UiRect* fill = _fillRect.Get())
    fill->SetAnchors({0, fill->AnchorMin().y}, {NormalizedValue(), fill->AnchorMax().y});
}

}  // namespace engine::ui
