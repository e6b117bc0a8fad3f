#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace engine::ui {
class Font;
}

namespace engine::render {

// Textures by source: picture files of the assets folder, loaded on first use, and each font's
// glyph atlas, uploaded again whenever the font has added glyphs.
class TextureCache {
 public:
  // Null when the file cannot be read as a picture; that is logged once per path.
  const Texture* Image(const std::string& path);
  const Texture& Atlas(const ui::Font& font);

 private:
  struct AtlasEntry {
    std::unique_ptr<Texture> texture;
    unsigned version = 0;
  };
  std::unordered_map<std::string, std::unique_ptr<Texture>> images_;
  std::unordered_map<const ui::Font*, AtlasEntry> atlases_;
};

}  // namespace engine::render
