#pragma once
#include <filesystem>

#include "Services/AnalyticsClient.h"

namespace Services {

// Appends each progression event as one JSON line:
// {"status":"start","progression":"1","time":"2026-12-23T10:00:00Z"}
class FileAnalyticsClient final : public AnalyticsClient {
 public:
  explicit FileAnalyticsClient(std::filesystem::path file) : file_(std::move(file)) {}
  void Initialize() override;
  void AddProgressionEvent(ProgressionStatus status, const std::string& progression) override;

 private:
  std::filesystem::path file_;
};

}  // namespace Services
