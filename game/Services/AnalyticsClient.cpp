/*
 * Holds the one analytics client behind Current and Use, starting with a client that drops its
 * events.
 */
#include "Services/AnalyticsClient.h"

namespace Services {
namespace {

class NoAnalytics final : public AnalyticsClient {
 public:
  void Initialize() override {}
  void AddProgressionEvent(ProgressionStatus, const std::string&) override {}
};

std::unique_ptr<AnalyticsClient>& Slot() {
  // Built on the first call, so Current also works during static initialisation.
  static std::unique_ptr<AnalyticsClient> client = std::make_unique<NoAnalytics>();
  return client;
}

}  // namespace

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "unknown";
}

AnalyticsClient& AnalyticsClient::Current() { return *Slot(); }

void AnalyticsClient::Use(std::unique_ptr<AnalyticsClient> client) {
  // Null puts the silent client back, so Current can dereference the slot without a test. The
  // previous client is destroyed here, and references to it end with it.
  Slot() = client ? std::move(client) : std::make_unique<NoAnalytics>();
}

}  // namespace Services
