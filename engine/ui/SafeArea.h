#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"

namespace engine::ui {

class Canvas;
class UiRect;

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
  // Its own rectangle and the canvas above it, looked up again only after the tree changed or a
  // canvas or rectangle came or went.
  UiRect* rect_ = nullptr;
  const Canvas* canvas_ = nullptr;
  std::uint64_t foundTree_ = 0, foundWidgets_ = 0;
};

}  // namespace engine::ui
