#pragma once
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {

// Stretches its object's UiRect over the parent's rectangle less a margin on every side, the
// margin a share of the screen's width, so that what lies inside keeps clear of the screen's
// edges in portrait and in landscape alike. It follows changes of the screen's size.
class SafeArea final : public Component {
 public:
  static void Reflect(data::TypeBuilder<SafeArea>& b);

  float Margin() const { return _margin; }

  void OnEnable() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();

  float _margin = 0.04f;
  float applied_ = -1;
};

}  // namespace engine::ui
