#pragma once
#include <exception>
#include <filesystem>

namespace app {

// Appends every log line to log.txt in the data folder; stderr gets the warnings and errors, and
// the information lines too when `verbose`. In a folder just made for this run the file must not
// exist yet.
void StartLogging(const std::filesystem::path& dataFolder, bool verbose, bool freshFolder);

// The error that ends the run, logged under the program's name.
void LogFailure(const std::exception& e);

}  // namespace app
