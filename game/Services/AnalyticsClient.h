#pragma once
#include <memory>
#include <string>

namespace Services {

enum class ProgressionStatus { Start, Complete, Fail };

const char* ProgressionStatusName(ProgressionStatus status);  // "start", "complete", "fail"

// The analytics service the level flow reports progression to.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void Initialize() = 0;
  virtual void AddProgressionEvent(ProgressionStatus status, const std::string& progression) = 0;

  // The client in use; a client that records nothing until the app installs the real one.
  static AnalyticsClient& Current();
  static void Use(std::unique_ptr<AnalyticsClient> client);
};

}  // namespace Services
