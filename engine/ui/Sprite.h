#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneList.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A flat picture in the 3D world: a rectangle of `size` world units centred on its object in the
// object's x-y plane (its scale applies), a texture tinted by the colour or the plain colour.
// Drawn while it is a member of its scene's SceneList<Sprite>: enabled on an active object.
class Sprite final : public Component {
 public:
  static void Reflect(data::TypeBuilder<Sprite>& b);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  const std::string& Texture() const { return _texture; }  // under the assets folder; empty: plain
  void SetTexture(std::string path) { _texture = std::move(path); }
  vec2 Size() const { return _size; }
  void SetSize(vec2 size) { _size = size; }

  Quad3 WorldCorners() const;

  void OnEnable() override { listed_.Join(*this); }
  void OnDisable() override { listed_.Leave(); }

 private:
  SceneList<Sprite>::Membership listed_;
  Color _color;
  std::string _texture;
  vec2 _size{1, 1};
};

}  // namespace engine::ui
