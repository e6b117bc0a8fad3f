/*
 * Finishes initialisation inside Init and keeps the hide callback for later window events.
 */
#include "Services/DesktopSocialSdk.h"

#include "engine/core/Log.h"

namespace Services {

void DesktopSocialSdk::Init(InitCallback onInitComplete, HideCallback onHide) {
  initialized_ = true;
  onHide_ = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::ActivateApp() {
  ++activations_;
  engine::Log::Info("Social SDK: app activated");
}

void DesktopSocialSdk::WindowShown(bool shown) {
  // Another SDK may be installed, or Init not yet called; the window event is then dropped.
  auto* sdk = dynamic_cast<DesktopSocialSdk*>(&SocialSdk::Current());
  if (sdk && sdk->onHide_) sdk->onHide_(shown);
}

}  // namespace Services
