#pragma once
#include <filesystem>

namespace app {

// Appends every log line to log.txt in the data folder; stderr gets the warnings and errors, and
// the information lines too when `verbose`.
void StartLogging(const std::filesystem::path& dataFolder, bool verbose);

}  // namespace app
