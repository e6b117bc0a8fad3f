#pragma once
#include <filesystem>
#include <string>

namespace engine::platform {

// The user's data folder for stored settings and logs: SDL's preference path for the
// organisation and application names on the desktop; in the browser the folder the page keeps
// in its IndexedDB and reads back before the game starts, whatever the names.
std::filesystem::path DefaultDataFolder(const std::string& organisation, const std::string& application);

}  // namespace engine::platform
