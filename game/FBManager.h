#pragma once
#include "engine/core/Component.h"

// Initialises the social SDK once per run, reports the app's activation to it, and stops game
// time while the SDK's own interface covers the game.
class FBManager : public engine::Component {
 public:
  void Awake() override;

 private:
  static void InitCallback();
  static void HideCallback(bool isGameShown);
};
