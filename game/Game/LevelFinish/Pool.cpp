/*
 * Filters what enters the pool down to humans and announces each entry through two events.
 */
#include "Game/LevelFinish/Pool.h"

#include "Game/HumanComponents/Human.h"
#include "Game/Player/Published.h"
#include "LevelManager.h"
#include "engine/core/GameObject.h"

namespace Game::LevelFinish {

void Pool::OnTriggerEnter(engine::Component& otherVolume) {
  engine::GameObject& other = otherVolume.GetGameObject();
  if (!other.GetComponent<HumanComponents::Human>()) return;
  // Raised before OnSplash, so the pool's own listeners react ahead of the level's.
  if (OnHumanTriggered.HasHandlers()) OnHumanTriggered.Raise(other.GetTransform().Position());
  Player::Published(LevelManager::Default(), "LevelManager.Default").OnSplash.Raise();
}

}  // namespace Game::LevelFinish
