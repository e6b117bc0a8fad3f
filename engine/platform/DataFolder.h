#pragma once
#include <filesystem>

namespace engine::platform {

// The user's data folder for stored settings and logs: SDL's preference path on the desktop; in
// the browser a folder kept in the page's IndexedDB, read back before the game starts.
std::filesystem::path DefaultDataFolder();

}  // namespace engine::platform
