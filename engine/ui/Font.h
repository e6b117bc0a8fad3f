#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

// One glyph of a font. Sizes are in ems: multiply by the font size.
struct Glyph {
  int index = 0;          // in the font file; 0 is the font's box for characters it lacks
  float advance = 0;      // from this glyph's pen position to the next one's
  vec2 quadMin{0};        // the glyph's atlas image around the pen on the baseline, y up,
  vec2 quadMax{0};        // including the distance field's margin
  vec2 uvMin{0};          // top-left corner of the image in the atlas (v follows the rows)
  vec2 uvMax{0};          // bottom-right corner
  bool visible = false;   // false for blanks and for glyphs the full atlas could not take
};

// A TrueType font and the atlas of the glyphs used so far. Glyphs are rendered on first use as
// signed distance fields at GlyphPixels per em into one single-channel atlas of fixed size
// (so texture coordinates never move): a texel holds SdfEdge on the outline and rises (inside)
// or falls (outside) by SdfEdge / SdfSpread per pixel at that size. Version() grows whenever a
// glyph is added, for the renderer to upload the atlas again.
class Font {
 public:
  static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr int AtlasWidth = 1024;
  static constexpr int AtlasHeight = 1024;
  static constexpr float GlyphPixels = 64;
  static constexpr int SdfSpread = 6;
  static constexpr unsigned char SdfEdge = 128;

  static constexpr std::uintmax_t MaxFileBytes = 32u << 20;  // the default font takes 700 KB

  // The font in the file at `path` of the assets folder (empty: DefaultPath, the system's),
  // loaded once and kept. Null when the file cannot be read as a font, is not a plain file, is
  // larger than MaxFileBytes or lies outside the assets folder; that is logged once per path.
  static Font* Get(const std::string& path);

  // Throws engine::Error when `file` is not a font.
  Font(std::vector<unsigned char> file, std::string name);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Name() const { return name_; }
  float Ascent() const { return ascent_; }    // above the baseline, positive
  float Descent() const { return descent_; }  // below the baseline, negative
  float LineHeight() const { return ascent_ - descent_ + lineGap_; }

  const Glyph& GetGlyph(char32_t codepoint);
  float Kerning(const Glyph& left, const Glyph& right) const;

  const std::vector<unsigned char>& AtlasPixels() const { return atlas_; }  // rows top first
  unsigned Version() const { return version_; }

 private:
  struct Face;
  bool Pack(int width, int height, int& x, int& y);
  Glyph Render(char32_t codepoint);

  std::string name_;
  std::unique_ptr<Face> face_;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;  // references stay valid as it grows
  std::vector<unsigned char> atlas_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  unsigned version_ = 0;
  bool fullReported_ = false;
};

}  // namespace engine::ui
