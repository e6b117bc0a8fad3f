#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Sprite;

enum class MaskShape {
  Circle,  // the ellipse inside the mask's rectangle
  Rectangle,
};

// A hole in the 3D world: inside its shape (`size` world units centred on its object in the
// object's x-y plane, its scale applied) the sprites it masks are not drawn. At scale 0 it hides
// nothing. The renderer draws the shape into the stencil and its sprites outside it, while the
// mask is a member of its scene's SceneList<SpriteMask>: enabled on an active object.
class SpriteMask final : public Component {
 public:
  static void Reflect(data::TypeBuilder<SpriteMask>& b);

  MaskShape Shape() const { return _shape; }
  void SetShape(MaskShape shape) { _shape = shape; }
  vec2 Size() const { return _size; }
  void SetSize(vec2 size) { _size = size; }
  const std::vector<Ref<Sprite>>& MaskedSprites() const { return _maskedSprites; }
  void SetMaskedSprites(std::vector<Ref<Sprite>> sprites) { _maskedSprites = std::move(sprites); }
  bool Masks(const Sprite& sprite) const;

  // The corners of the shape's rectangle.
  Quad3 WorldCorners() const;

  void OnEnable() override { listed_.Join(*this); }
  void OnDisable() override { listed_.Leave(); }

 private:
  SceneList<SpriteMask>::Membership listed_;
  MaskShape _shape = MaskShape::Circle;
  vec2 _size{1, 1};
  std::vector<Ref<Sprite>> _maskedSprites;
};

}  // namespace engine::ui
