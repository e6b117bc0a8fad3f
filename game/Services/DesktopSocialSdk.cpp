#include "Services/DesktopSocialSdk.h"

#include "engine/core/Log.h"

namespace Services {

void DesktopSocialSdk::Init(InitCallback onInitComplete, HideCallback onHide) {
  _initialized = true;
  _onHide = std::move(onHide);
  if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::ActivateApp() {
  ++_activations;
  engine::Log::Info("Social SDK: app activated");
}

void DesktopSocialSdk::WindowShown(bool shown) {
  auto* sdk = dynamic_cast<DesktopSocialSdk*>(&SocialSdk::Current());
  if (sdk && sdk->_onHide) sdk->_onHide(shown);
}

}  // namespace Services
