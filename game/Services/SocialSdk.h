#pragma once
#include <functional>
#include <memory>

namespace Services {

// The social-network SDK the game reports its activation to. While the SDK's own interface
// covers the game it says so through the hide callback, with false, and with true once the
// game is shown again.
class SocialSdk {
 public:
  using InitCallback = std::function<void()>;
  using HideCallback = std::function<void(bool isGameShown)>;

  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Calls `onInitComplete` once when done, whether it succeeded or not.
  virtual void Init(InitCallback onInitComplete, HideCallback onHide) = 0;
  virtual void ActivateApp() = 0;

  // The SDK in use: the desktop adapter unless another one is installed.
  static SocialSdk& Current();
  static void Use(std::unique_ptr<SocialSdk> sdk);
};

}  // namespace Services
