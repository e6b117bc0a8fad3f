#pragma once
#include "engine/data/Asset.h"
#include "engine/data/TypeBuilderFwd.h"
#include <string>

#include "engine/math/Math.h"

namespace engine::visual {

// A second colour laid over the main one in cells of the mesh's texture coordinates.
enum class MaterialPattern {
  None,
  Stripes,  // bands across the v direction (along a tube: bands that pass under the crowd)
  Checker,  // cells of u and v
};

// How a surface looks: a flat colour (its alpha below 1 makes it see-through), lit by the
// scene's light or drawn as it is, with an optional pattern. Shared by every mesh renderer that
// names its file; a renderer's own colour replaces the main colour for that renderer only. A
// material may name its own vertex shader (see VertexShaders), which moves the mesh's vertices,
// as the game's figures are posed.
class Material : public data::Asset {
 public:
  static void Reflect(data::TypeBuilder<Material>& b);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool Lit() const { return _lit; }
  void SetLit(bool lit) { _lit = lit; }
  MaterialPattern Pattern() const { return _pattern; }
  Color PatternColor() const { return _patternColor; }
  // Cells per unit of u and of v.
  vec2 PatternScale() const { return _patternScale; }
  void SetPattern(MaterialPattern pattern, Color color, vec2 scale) {
    _pattern = pattern;
    _patternColor = color;
    _patternScale = scale;
  }
  // The name of its own vertex shader; empty for the plain one.
  const std::string& VertexShader() const { return _vertexShader; }
  void SetVertexShader(std::string name) { _vertexShader = std::move(name); }

 private:
  Color _color{1, 1, 1, 1};
  bool _lit = true;
  MaterialPattern _pattern = MaterialPattern::None;
  Color _patternColor{0.85f, 0.85f, 0.85f, 1};
  vec2 _patternScale{1, 1};
  std::string _vertexShader;
};

}  // namespace engine::visual
