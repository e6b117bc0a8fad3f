#include "engine/ui/Font.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::ui {

namespace {

std::filesystem::path& AssetRoot() {
  static std::filesystem::path root;
  return root;
}

std::map<std::string, std::unique_ptr<Font>>& Loaded() {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  return fonts;
}

std::unique_ptr<Font> Load(const std::string& path) {
  std::filesystem::path file(path);
  if (file.is_relative()) file = AssetRoot() / file;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("Cannot open the font " + file.string());
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return std::make_unique<Font>(std::move(bytes), file.string());
  } catch (const Error& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

}  // namespace

struct Font::Face {
  std::vector<unsigned char> file;
  stbtt_fontinfo info{};
  float emScale = 0;     // font units to ems
  float pixelScale = 0;  // font units to atlas pixels
};

Font* Font::Get(const std::string& path) {
  auto& fonts = Loaded();
  const std::string key = path.empty() ? DefaultPath : path;
  auto it = fonts.find(key);
  if (it == fonts.end()) it = fonts.emplace(key, Load(key)).first;
  return it->second.get();
}

void Font::SetAssetRoot(std::filesystem::path root) { AssetRoot() = std::move(root); }

Font::Font(std::vector<unsigned char> file, std::string name)
    : _name(std::move(name)), _face(std::make_unique<Face>()), _atlas(size_t(AtlasWidth) * AtlasHeight, 0) {
  _face->file = std::move(file);
  const unsigned char* data = _face->file.data();
  // stb_truetype reads the table directory without bounds checks, so a short file stops here.
  const int offset = _face->file.size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&_face->info, data, offset)) throw Error("Not a TrueType font: " + _name);
  _face->emScale = stbtt_ScaleForMappingEmToPixels(&_face->info, 1);
  _face->pixelScale = stbtt_ScaleForMappingEmToPixels(&_face->info, GlyphPixels);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&_face->info, &ascent, &descent, &lineGap);
  _ascent = static_cast<float>(ascent) * _face->emScale;
  _descent = static_cast<float>(descent) * _face->emScale;
  _lineGap = static_cast<float>(lineGap) * _face->emScale;
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t codepoint) {
  auto it = _glyphs.find(codepoint);
  if (it == _glyphs.end()) it = _glyphs.emplace(codepoint, Render(codepoint)).first;
  return it->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&_face->info, left.index, right.index)) * _face->emScale;
}

bool Font::Pack(int width, int height, int& x, int& y) {
  constexpr int Gap = 1;  // keeps filtering from bleeding a neighbour into a glyph's edge
  if (_shelfX + width > AtlasWidth) {
    _shelfX = 0;
    _shelfY += _shelfHeight + Gap;
    _shelfHeight = 0;
  }
  if (width > AtlasWidth || _shelfY + height > AtlasHeight) return false;
  x = _shelfX;
  y = _shelfY;
  _shelfX += width + Gap;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

Glyph Font::Render(char32_t codepoint) {
  Glyph g;
  g.index = stbtt_FindGlyphIndex(&_face->info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&_face->info, g.index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * _face->emScale;

  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* field = stbtt_GetGlyphSDF(&_face->info, _face->pixelScale, g.index, SdfSpread, SdfEdge,
                                           static_cast<float>(SdfEdge) / SdfSpread, &w, &h, &xoff, &yoff);
  if (!field) return g;  // a blank: nothing to draw
  int x = 0, y = 0;
  if (Pack(w, h, x, y)) {
    for (int row = 0; row < h; ++row)
      std::copy_n(field + size_t(row) * size_t(w), w, _atlas.begin() + std::ptrdiff_t((y + row) * AtlasWidth + x));
    const vec2 atlas(AtlasWidth, AtlasHeight);
    g.uvMin = vec2(x, y) / atlas;
    g.uvMax = vec2(x + w, y + h) / atlas;
    // The bitmap's offsets point down from the pen; the glyph's quad is y up.
    g.quadMin = vec2(xoff, -(yoff + h)) / GlyphPixels;
    g.quadMax = vec2(xoff + w, -yoff) / GlyphPixels;
    g.visible = true;
    ++_version;
  } else if (!_fullReported) {
    _fullReported = true;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
    Log::Error("The glyph atlas of " + _name + " is full; " + code + " and later new glyphs are not drawn");
  }
  stbtt_FreeSDF(field, nullptr);
  return g;
}

}  // namespace engine::ui
