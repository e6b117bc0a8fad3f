/*
 * Owns the SDK in use, creating the desktop one on first access.
 */
#include "Services/SocialSdk.h"

#include "Services/DesktopSocialSdk.h"

namespace Services {
namespace {

std::unique_ptr<SocialSdk>& Slot() {
  static std::unique_ptr<SocialSdk> sdk = std::make_unique<DesktopSocialSdk>();
  return sdk;
}

}  // namespace

SocialSdk& SocialSdk::Current() { return *Slot(); }

void SocialSdk::Use(std::unique_ptr<SocialSdk> sdk) {
  // Null installs a fresh desktop adapter, which has to be initialised again.
  Slot() = sdk ? std::move(sdk) : std::make_unique<DesktopSocialSdk>();
}

}  // namespace Services
