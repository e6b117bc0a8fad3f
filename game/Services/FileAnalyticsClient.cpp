/*
 * Writes each progression event to the file straight away, opening it anew every time, so there is
 * nothing to set up in Initialize.
 */
#include "Services/FileAnalyticsClient.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include <nlohmann/json.hpp>

#include "Tools/AppendFile.h"
#include "engine/core/Log.h"

namespace Services {

void FileAnalyticsClient::Initialize() {}

void FileAnalyticsClient::AddProgressionEvent(ProgressionStatus status, const std::string& progression) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char stamp[32];
  // The Z suffix means UTC, hence gmtime. A four-digit year gives 20 characters and a terminator,
  // which fit in 32.
  std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", std::gmtime(&now));
  const nlohmann::json line = {{"status", ProgressionStatusName(status)}, {"progression", progression}, {"time", stamp}};
  const auto out = Tools::OpenForAppend(file_, false);
  const std::string text = line.dump() + '\n';
  // The flush is checked too, because fwrite may only fill a buffer and a full disk can show up
  // later.
  if (!out || std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0)
    engine::Log::Warning("analytics: cannot append to " + file_.string());
}

}  // namespace Services
