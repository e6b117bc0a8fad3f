#pragma once
#include <filesystem>

namespace engine::platform {

// The user's data folder for stored settings and logs (SDL's preference path).
std::filesystem::path DefaultDataFolder();

}  // namespace engine::platform
