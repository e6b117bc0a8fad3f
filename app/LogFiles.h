#pragma once
#include <filesystem>

namespace app {

// Sends the log to stderr and appends it to log.txt in the data folder.
void StartLogging(const std::filesystem::path& dataFolder);

}  // namespace app
