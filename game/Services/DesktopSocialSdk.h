#pragma once
#include "Services/SocialSdk.h"

namespace Services {

// The social SDK on a desktop: there is no network to join, so it is ready at once, notes the
// activation, and treats a minimised or unfocused window as the game being covered.
class DesktopSocialSdk final : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized_; }
  void Init(InitCallback onInitComplete, HideCallback onHide) override;
  void ActivateApp() override;
  int Activations() const { return activations_; }

  // The window layer calls this when the window is minimised or loses focus (false) and when it
  // is back (true). Without a window nothing calls it, so a headless run never hides.
  static void WindowShown(bool shown);

 private:
  bool initialized_ = false;
  int activations_ = 0;
  HideCallback onHide_;
};

}  // namespace Services
