/*
 * Registers two sinks with engine::Log, stderr first, so that a failure to open log.txt can still
 * be reported there.
 */
#include "app/LogFiles.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "Tools/AppendFile.h"

#include "engine/core/Log.h"

namespace app {

void StartLogging(const std::filesystem::path& dataFolder, bool verbose, bool freshFolder) {
  using engine::Log;
  using engine::LogLevel;
  // The text is a view that need not end in a null, hence the explicit length in the format.
  Log::AddSink([verbose](LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && !verbose) return;
    std::fprintf(stderr, "[%s] %.*s\n", engine::LogLevelName(level), static_cast<int>(text.size()), text.data());
  });
  const std::shared_ptr<std::FILE> file = Tools::OpenForAppend(dataFolder / "log.txt", freshFolder);
  if (!file) {
    Log::Warning("cannot open " + (dataFolder / "log.txt").string() + " for writing; logging to stderr only");
    return;
  }
  // The sink's copy of the shared pointer keeps the file open after this function returns.
  Log::AddSink([file](LogLevel level, std::string_view text) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", std::localtime(&now));
    std::fprintf(file.get(), "%s [%s] %.*s\n", stamp, engine::LogLevelName(level), static_cast<int>(text.size()),
                 text.data());
    // Flushed per line, so the last lines before a crash are in the file.
    std::fflush(file.get());
  });
}

void LogFailure(const std::exception& e) { engine::Log::Error(std::string("crowdslide: ") + e.what()); }

}  // namespace app
