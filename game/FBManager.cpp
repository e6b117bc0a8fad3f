/*
 * Starts the social SDK, or just reports activation when it is already running.
 */
#include "FBManager.h"

#include "Services/SocialSdk.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

void FBManager::Awake() {
  Services::SocialSdk& sdk = Services::SocialSdk::Current();
  // Init is skipped on this path, so InitCallback will not report the activation and it is done
  // here.
  if (sdk.IsInitialized()) {
    sdk.ActivateApp();
    return;
  }
  sdk.Init(&FBManager::InitCallback, &FBManager::HideCallback);
}

void FBManager::InitCallback() {
  Services::SocialSdk& sdk = Services::SocialSdk::Current();
  if (sdk.IsInitialized())
    sdk.ActivateApp();
  else
    engine::Log::Error("Failed to Initialize the Social SDK");
}

// A time scale of 0 halts scaled game time; showing the game sets it to 1, whatever it was before.
void FBManager::HideCallback(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }
