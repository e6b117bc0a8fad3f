#include "engine/ui/Font.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::ui {

namespace {

std::map<std::string, std::unique_ptr<Font>>& Loaded() {
  static std::map<std::string, std::unique_ptr<Font>> fonts;
  return fonts;
}

// The bytes of a font file; throws engine::Error naming the file when it cannot be one.
std::vector<unsigned char> ReadFontFile(const std::filesystem::path& file) {
  std::error_code ec;
  // A device or a pipe would be read for ever.
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) throw Error("Cannot open the font " + file.string() + ": no such file");
  if (!std::filesystem::is_regular_file(status)) throw Error("Cannot open the font " + file.string() + ": not a file");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw Error("Cannot open the font " + file.string() + ": " + ec.message());
  if (size > Font::MaxFileBytes)
    throw Error("Cannot open the font " + file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(Font::MaxFileBytes) + " a font may take");
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    throw Error("Cannot open the font " + file.string());
  return bytes;
}

std::unique_ptr<Font> Load(const std::string& path) {
  try {
    // The default font is the system's; any other is an asset.
    std::filesystem::path file = path;
    if (path != Font::DefaultPath) {
      std::string why;
      const auto resolved = data::Assets::Resolve(path, &why);
      if (!resolved) throw Error("Cannot open the font assets/" + path + ": " + why);
      file = *resolved;
    }
    return std::make_unique<Font>(ReadFontFile(file), file.string());
  } catch (const Error& e) {
    Log::Error(e.what());
    return nullptr;
  }
}

std::uint32_t BigEndian(const std::vector<unsigned char>& file, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | file[at + static_cast<size_t>(i)];
  return v;
}

// Whether the table directory at `offset` and every table it lists lie inside the file, and the
// tables the reader takes fixed fields from are long enough for them. stb_truetype trusts all
// of that.
bool TablesInside(const std::vector<unsigned char>& file, size_t offset) {
  if (offset > file.size() || file.size() - offset < 12) return false;
  const size_t tables = BigEndian(file, offset + 4, 2);
  if ((file.size() - offset - 12) / 16 < tables) return false;
  // The least length of the tables read at fixed places.
  const std::map<std::string, std::uint32_t> least = {{"head", 54}, {"hhea", 36}, {"maxp", 6}, {"cmap", 4}};
  for (size_t i = 0; i < tables; ++i) {
    const size_t record = offset + 12 + 16 * i;
    const std::string tag(reinterpret_cast<const char*>(&file[record]), 4);
    const std::uint64_t start = BigEndian(file, record + 8, 4), length = BigEndian(file, record + 12, 4);
    if (start + length > file.size()) return false;
    if (auto it = least.find(tag); it != least.end() && length < it->second) return false;
  }
  return true;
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

Font::Font(std::vector<unsigned char> file, std::string name)
    : name_(std::move(name)), face_(std::make_unique<Face>()), atlas_(size_t(AtlasWidth) * AtlasHeight, 0) {
  face_->file = std::move(file);
  const unsigned char* data = face_->file.data();
  // stb_truetype reads the table directory without bounds checks, so it is checked here first;
  // a collection's first font is the one used.
  const std::vector<unsigned char>& bytes = face_->file;
  const bool collection = bytes.size() >= 16 && std::string(bytes.begin(), bytes.begin() + 4) == "ttcf";
  const size_t offset = collection ? BigEndian(bytes, 12, 4) : 0;
  if (bytes.size() < 12 || !TablesInside(bytes, offset) ||
      !stbtt_InitFont(&face_->info, data, static_cast<int>(offset)))
    throw Error("Not a TrueType font: " + name_);
  face_->emScale = stbtt_ScaleForMappingEmToPixels(&face_->info, 1);
  face_->pixelScale = stbtt_ScaleForMappingEmToPixels(&face_->info, GlyphPixels);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  ascent_ = static_cast<float>(ascent) * face_->emScale;
  descent_ = static_cast<float>(descent) * face_->emScale;
  lineGap_ = static_cast<float>(lineGap) * face_->emScale;
}

Font::~Font() = default;

const Glyph& Font::GetGlyph(char32_t codepoint) {
  auto it = glyphs_.find(codepoint);
  if (it == glyphs_.end()) it = glyphs_.emplace(codepoint, Render(codepoint)).first;
  return it->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(&face_->info, left.index, right.index)) * face_->emScale;
}

bool Font::Pack(int width, int height, int& x, int& y) {
  constexpr int Gap = 1;  // keeps filtering from bleeding a neighbour into a glyph's edge
  if (shelfX_ + width > AtlasWidth) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + Gap;
    shelfHeight_ = 0;
  }
  if (width > AtlasWidth || shelfY_ + height > AtlasHeight) return false;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + Gap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

Glyph Font::Render(char32_t codepoint) {
  Glyph g;
  g.index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, g.index, &advance, &bearing);
  g.advance = static_cast<float>(advance) * face_->emScale;

  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* field = stbtt_GetGlyphSDF(&face_->info, face_->pixelScale, g.index, SdfSpread, SdfEdge,
                                           static_cast<float>(SdfEdge) / SdfSpread, &w, &h, &xoff, &yoff);
  if (!field) return g;  // a blank: nothing to draw
  int x = 0, y = 0;
  if (Pack(w, h, x, y)) {
    for (int row = 0; row < h; ++row)
      std::copy_n(field + size_t(row) * size_t(w), w, atlas_.begin() + std::ptrdiff_t((y + row) * AtlasWidth + x));
    const vec2 atlas(AtlasWidth, AtlasHeight);
    g.uvMin = vec2(x, y) / atlas;
    g.uvMax = vec2(x + w, y + h) / atlas;
    // The bitmap's offsets point down from the pen; the glyph's quad is y up.
    g.quadMin = vec2(xoff, -(yoff + h)) / GlyphPixels;
    g.quadMax = vec2(xoff + w, -yoff) / GlyphPixels;
    g.visible = true;
    ++version_;
  } else if (!fullReported_) {
    fullReported_ = true;
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
    Log::Error("The glyph atlas of " + name_ + " is full; " + code + " and later new glyphs are not drawn");
  }
  stbtt_FreeSDF(field, nullptr);
  return g;
}

}  // namespace engine::ui
