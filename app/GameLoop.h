#pragma once
#include <filesystem>

#include "app/Options.h"

namespace app {

// Loads the scene and runs frames until the window closes or --frames is reached; returns the
// process exit code.
int RunGame(const Options& options, const std::filesystem::path& assets, const std::filesystem::path& data);

}  // namespace app
