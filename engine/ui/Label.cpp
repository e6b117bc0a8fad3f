/*
 * Turns a label's UTF-8 text into character cells and glyph quads, as late as possible. The
 * setters here only raise dirty_; CharacterCount(), CharacterCorners() and Quads() go through
 * Rebuild(), which runs Build() when dirty_ is set or the box differs from the last one used.
 * Build() lays each line out from x = 0, and AlignLine() then shifts it into the box.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  dirty_ = true;
}

void Label::SetFontSize(float size) {
  if (size == _fontSize) return;
  _fontSize = size;
  dirty_ = true;
}

void Label::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  if (horizontal == _horizontal && vertical == _vertical) return;
  _horizontal = horizontal;
  _vertical = vertical;
  dirty_ = true;
}

void Label::SetFontPath(std::string path) {
  if (path == _fontPath) return;
  _fontPath = std::move(path);
  dirty_ = true;
}

void Label::SetShrinkToFit(bool shrink) {
  _shrinkToFit = shrink;
  dirty_ = true;
}

void Label::Rebuild() {
  // The box is asked for on every read, since it can change without a setter of the label being
  // called.
  const Rect box = Box();
  if (dirty_ || box != builtBox_) Build(box);
}

int Label::CharacterCount() {
  Rebuild();
  return static_cast<int>(characters_.size());
}

Quad2 Label::CharacterCorners(int index) {
  Rebuild();
  return Corners(At(characters_, index));
}

const std::vector<GlyphQuad>& Label::Quads() {
  Rebuild();
  return quads_;
}

void Label::AlignLine(size_t firstCharacter, size_t firstQuad, float width, const Rect& box) {
  float x = box.min.x;
  if (_horizontal == HorizontalAlignment::Center) x = box.Center().x - width * 0.5f;
  if (_horizontal == HorizontalAlignment::Right) x = box.max.x - width;
  const vec2 shift(x, 0);
  for (size_t i = firstCharacter; i < characters_.size(); ++i) {
    characters_[i].min += shift;
    characters_[i].max += shift;
  }
  for (size_t i = firstQuad; i < quads_.size(); ++i) {
    quads_[i].rect.min += shift;
    quads_[i].rect.max += shift;
  }
}

// Adds up the same kerning and advances as Build(), so the result times a font size is the width
// at that size.
float Label::WidestLine(Font& font, const std::u32string& text) const {
  float widest = 0, pen = 0;
  const Glyph* previous = nullptr;
  for (const char32_t c : text) {
    if (c == U'\n') {
      widest = std::max(widest, pen);
      pen = 0;
      previous = nullptr;
      continue;
    }
    const Glyph& glyph = font.GetGlyph(c);
    if (previous) pen += font.Kerning(*previous, glyph);
    pen += glyph.advance;
    previous = &glyph;
  }
  return std::max(widest, pen);
}

void Label::Build(const Rect& box) {
  characters_.clear();
  quads_.clear();
  builtBox_ = box;
  dirty_ = false;
  Font* font = GetFont();
  // dirty_ is already cleared, so without a font the layout stays empty until the text, style or
  // box changes.
  if (!font) return;

  const std::u32string text = DecodeUtf8(_text);
  float size = _fontSize;
  if (_shrinkToFit) {
    const float widest = WidestLine(*font, text) * size;
    // Width is proportional to size, so one step is enough: size 40 with a 400-wide line in a
    // 300-wide box becomes 40 * 300 / 400 = 30. A negative box width counts as 0.
    if (widest > box.Size().x && widest > 0) size *= std::max(box.Size().x, 0.0f) / widest;
  }
  const float ascent = font->Ascent() * size, descent = font->Descent() * size;
  const float lineHeight = font->LineHeight() * size;
  const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), U'\n'));
  // From the first line's ascent to the last line's descent.
  const float blockHeight = breaks * lineHeight + ascent - descent;
  float top = box.max.y;
  if (_vertical == VerticalAlignment::Middle) top = box.Center().y + blockHeight * 0.5f;
  if (_vertical == VerticalAlignment::Bottom) top = box.min.y + blockHeight;

  float baseline = top - ascent, pen = 0;
  size_t lineCharacters = 0, lineQuads = 0;
  const Glyph* previous = nullptr;
  for (const char32_t c : text) {
    if (c == U'\n') {
      AlignLine(lineCharacters, lineQuads, pen, box);
      lineCharacters = characters_.size();
      lineQuads = quads_.size();
      baseline -= lineHeight;
      pen = 0;
      previous = nullptr;
      continue;
    }
    const Glyph& glyph = font->GetGlyph(c);
    if (previous) pen += font->Kerning(*previous, glyph) * size;
    characters_.push_back({{pen, baseline + descent}, {pen + glyph.advance * size, baseline + ascent}});
    if (glyph.visible) {
      const vec2 origin(pen, baseline);
      quads_.push_back({{origin + glyph.quadMin * size, origin + glyph.quadMax * size}, glyph.uvMin, glyph.uvMax});
    }
    pen += glyph.advance * size;
    // The pointer outlives later GetGlyph() calls, because an unordered_map keeps its elements in
    // place as it grows.
    previous = &glyph;
  }
  // The last line has no break after it to trigger its alignment.
  AlignLine(lineCharacters, lineQuads, pen, box);
}

}  // namespace engine::ui
