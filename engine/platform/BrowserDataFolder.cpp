#include "engine/platform/DataFolder.h"

namespace engine::platform {

// The page mounts it (web/pre.js) and fills it from IndexedDB before the game's main runs.
std::filesystem::path DefaultDataFolder(const std::string&, const std::string&) { return "/data"; }

}  // namespace engine::platform
