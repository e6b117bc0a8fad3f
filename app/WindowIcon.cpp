/*
 * Decodes icon.png into memory and hands the pixels to the window, returning quietly if the file
 * is missing or cannot be decoded.
 */
#include "app/WindowIcon.h"

#include "engine/data/Assets.h"
#include "engine/platform/Window.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace app {

void SetWindowIcon(engine::platform::Window& window) {
  const auto file = engine::data::Assets::Resolve("icon.png");
  if (!file) return;
  int width = 0, height = 0, channels = 0;
  // The final 4 makes stb_image deliver RGBA whatever the file holds.
  unsigned char* pixels = stbi_load(file->c_str(), &width, &height, &channels, 4);
  if (!pixels) return;
  window.SetIcon(width, height, pixels);
  stbi_image_free(pixels);
}

}  // namespace app
