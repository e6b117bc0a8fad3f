/*
 * Gets the per-user folder from SDL, or uses one under the current directory, such as "game-data"
 * for "game", when SDL gives none.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace engine::platform {

std::filesystem::path DefaultDataFolder(const std::string& organisation, const std::string& application) {
  char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (!path) return std::filesystem::current_path() / (application + "-data");
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace engine::platform
