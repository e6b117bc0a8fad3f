/*
 * Hands out textures it owns, creating each on first request. A picture is found by its path and,
 * once tried, is not read again; an atlas is found by its font's address and its version is
 * compared at each request. The textures sit behind unique_ptr, so their addresses hold when the
 * maps rehash.
 */
#include "engine/render/TextureCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/ui/Font.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_FAILURE_STRINGS
#include <stb/stb_image.h>

namespace engine::render {

const Texture* TextureCache::Image(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second.get();
  std::unique_ptr<Texture> texture;
  std::string why;
  if (auto file = data::Assets::Resolve(path, &why); file && !std::filesystem::exists(*file)) {
    why = "no such file";
  } else if (file) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes the decoder expand grey or RGB pictures to four channels, as Format::Rgba
    // needs; `channels` receives the file's own count and is not used.
    if (unsigned char* pixels = stbi_load(file->c_str(), &width, &height, &channels, 4)) {
      texture = std::make_unique<Texture>(width, height, Texture::Format::Rgba, pixels);
      stbi_image_free(pixels);
    } else {
      why = "not a PNG picture";
    }
  }
  if (!texture) Log::Error("assets/" + path + ": " + why + "; drawn in its plain colour");
  // A failure is stored as null too, so later calls return at the lookup without reading the disk
  // or logging again.
  return images_.emplace(path, std::move(texture)).first->second.get();
}

const Texture& TextureCache::Atlas(const ui::Font& font) {
  AtlasEntry& entry = atlases_[&font];
  if (!entry.texture) {
    entry.texture = std::make_unique<Texture>(ui::Font::AtlasWidth, ui::Font::AtlasHeight, Texture::Format::Red,
                                              font.AtlasPixels().data(), true);
    entry.version = font.Version();
  } else if (entry.version != font.Version()) {
    entry.texture->Upload(font.AtlasPixels().data());
    entry.version = font.Version();
  }
  return *entry.texture;
}

}  // namespace engine::render
