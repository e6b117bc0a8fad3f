#include "Services/FileAnalyticsClient.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Services {

void FileAnalyticsClient::Initialize() {}

void FileAnalyticsClient::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  const nlohmann::json line = {{"status", ProgressionStatusName(status)}, {"progression", progression}, {"time", stamp}};
  std::ofstream out(_file, std::ios::app);
  out << line.dump() << '\n';
  if (!out) engine::Log::Warning("analytics: cannot append to " + _file.string());
}

}  // namespace Services
