#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Font.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// One glyph to draw: a rectangle of the label's own space and the atlas corners that go on its
// top-left and bottom-right.
struct GlyphQuad {
  Rect rect;
  vec2 uvMin{0};
  vec2 uvMax{0};
};

// Plain text laid out in the label's own x-y plane (x right, y up), aligned inside a box that
// the kind of label defines; the font size is the em size in that space's units. Changing the
// text or its style only marks the label; the layout is built when something reads it.
//
// Characters: every code point of the text is a character, spaces included; a line break
// ('\n') starts the next line and is not a character. A character's corners are its cell: from
// its pen position to the pen plus its advance, and from the font's descent to its ascent on
// its line, so blanks have corners too and the cells of a line follow each other left to right.
// Kerning moves a character's cell and glyph together. There is no wrapping.
class Label : public Component {
 public:
  // The authored fields of every kind of label, for each kind's registration.
  template <class L>
  static void ReflectLabel(data::TypeBuilder<L>& b);

  const std::string& Text() const { return _text; }
  void SetText(std::string text);  // UTF-8
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size);
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  HorizontalAlignment HorizontalAlign() const { return _horizontal; }
  VerticalAlignment VerticalAlign() const { return _vertical; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  // A font file (see Font::Get); empty for the default font.
  const std::string& FontPath() const { return _fontPath; }
  void SetFontPath(std::string path);
  // A line wider than the label's box makes the whole text smaller until it fits the width.
  bool ShrinkToFit() const { return _shrinkToFit; }
  void SetShrinkToFit(bool shrink);
  Font* GetFont() const { return Font::Get(_fontPath); }

  // Lays the text out now when the text, its style or its box changed since the last layout.
  void Rebuild();
  int CharacterCount();
  // Bottom-left, top-left, top-right, bottom-right of character `index` in the label's own
  // space; an index outside the text throws engine::OutOfRangeError.
  Quad2 CharacterCorners(int index);
  const std::vector<GlyphQuad>& Quads();

 protected:
  explicit Label(float fontSize) : _fontSize(fontSize) {}
  // The rectangle the text is aligned in, in the label's own space.
  virtual Rect Box() const = 0;

 private:
  void Build(const Rect& box);
  // In ems.
  float WidestLine(Font& font, const std::u32string& text) const;
  void AlignLine(size_t firstCharacter, size_t firstQuad, float width, const Rect& box);

  std::string _text;
  std::string _fontPath;
  float _fontSize;
  Color _color;
  HorizontalAlignment _horizontal = HorizontalAlignment::Center;
  VerticalAlignment _vertical = VerticalAlignment::Middle;

  std::vector<Rect> characters_;
  std::vector<GlyphQuad> quads_;
  Rect builtBox_;
  bool _shrinkToFit = false;
  bool dirty_ = true;
};

}  // namespace engine::ui
