#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"

namespace engine::ui {

// How the renderer cuts an image's rectangle, so round things need no texture.
enum class ImageShape {
  Rectangle,
  RoundedRectangle,  // corners rounded by the image's corner radius
  Circle,            // the ellipse inside the rectangle
};

// A screen-space picture filling its object's UiRect: a texture tinted by the colour, or the
// plain colour when it has no texture. A raycast target takes the pointer for the widgets it
// belongs to (a button on its object or above it) and hides whatever lies below it.
class Image final : public Component {
 public:
  static void Reflect(data::TypeBuilder<Image>& b);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // A texture file under the assets folder; empty for a plain colour.
  const std::string& Texture() const { return _texture; }
  void SetTexture(std::string path) { _texture = std::move(path); }
  ImageShape Shape() const { return _shape; }
  void SetShape(ImageShape shape) { _shape = shape; }
  float CornerRadius() const { return _cornerRadius; }  // reference pixels
  void SetCornerRadius(float radius) { _cornerRadius = radius; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color;
  std::string _texture;
  ImageShape _shape = ImageShape::Rectangle;
  float _cornerRadius = 0;
  bool _raycastTarget = true;
};

}  // namespace engine::ui
