/*
 * Adds the missing humans to the player's crowd in one go, then stays idle for the rest of the
 * run.
 */
#include "devtools/CrowdFill.h"

#include "Game/CountPortal/CountModifierPortal.h"
#include "Game/Player/PlayerCrowdHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/track/TrackFollower.h"

namespace devtools {

void CrowdFill::BeforeStep(engine::Scene& scene, int) {
  if (done_) return;
  engine::GameObject* object = scene.Find("Player/Crowd");
  auto* crowd = object ? object->GetComponent<Game::Player::PlayerCrowdHandler>() : nullptr;
  auto* follower = object ? object->GetComponent<engine::track::TrackFollower>() : nullptr;
  if (!crowd || !follower || !follower->Follow() || crowd->Count() == 0) return;
  // Set only once the crowd runs, so earlier frames try again. With count_ 50, a crowd of 5 gets
  // 45 more.
  done_ = true;
  if (crowd->Count() < count_) crowd->Apply(Game::CountPortal::OperationType::Add, count_ - crowd->Count());
}

}  // namespace devtools
