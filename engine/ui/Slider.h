#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {

class UiRect;

// A value between a minimum and a maximum, shown by a fill rectangle that grows from the left:
// the fill's anchors span the filled share of its parent, so the image on it draws the bar.
class Slider final : public Component {
 public:
  static void Reflect(data::TypeBuilder<Slider>& b);

  float Value() const { return _value; }
  void SetValue(float value);  // kept between the minimum and the maximum
  float MinValue() const { return _minValue; }
  void SetMinValue(float value);
  float MaxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  // The value's share of the range; 0 when the range is empty.
  float NormalizedValue() const;

  UiRect* FillRect() const { return _fillRect.Get(); }
  void SetFillRect(UiRect* fill);

  void OnEnable() override { Refresh(); }

 private:
  void Refresh();  // clamps the value and resizes the fill

  float _value = 0;
  float _minValue = 0;
  float _maxValue = 1;
  Ref<UiRect> _fillRect;
};

}  // namespace engine::ui
