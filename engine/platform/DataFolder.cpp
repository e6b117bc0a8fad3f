#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace engine::platform {

std::filesystem::path DefaultDataFolder() {
  char* path = SDL_GetPrefPath("crowdslide", "crowdslide");
  if (!path) return std::filesystem::current_path() / "crowdslide-data";
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace engine::platform
