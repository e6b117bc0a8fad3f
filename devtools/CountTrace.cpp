/*
 * Prints the first crowd handler's count after a step when it has changed.
 */
#include "devtools/CountTrace.h"

#include <cstdio>

#include "Game/Player/PlayerCrowdHandler.h"
#include "engine/core/Scene.h"

namespace devtools {

void CountTrace::AfterStep(engine::Scene& scene, int frame) {
  const auto handlers = scene.FindObjectsOfType<Game::Player::PlayerCrowdHandler>();
  if (handlers.empty()) return;
  const int count = handlers.front()->Count();
  // last_ starts empty, so a first count of 0 is printed too.
  if (last_ == count) return;
  last_ = count;
  std::printf("{\"frame\":%d,\"count\":%d}\n", frame, count);
  std::fflush(stdout);
}

}  // namespace devtools
