#pragma once
#include <filesystem>

namespace app {

// Sends the log to stderr and appends it to log.txt in the data folder; in a folder just made
// for this run the file must not exist yet.
void StartLogging(const std::filesystem::path& dataFolder, bool freshFolder);

}  // namespace app
