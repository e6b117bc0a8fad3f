/*
 * Runs a timed demonstration: Start launches one routine, which asks the shared pooler for copies
 * by pool tag and then by group tag, each at a freshly drawn place.
 */
#include "ObjectPoolerDemo/Spawner.h"

#include "ObjectPooler.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace ObjectPoolerDemo {

namespace {
const engine::quat Identity{1, 0, 0, 0};
}

void Spawner::Start() { StartRoutine(SpawnSequence()); }

// The waits add up: the spawns come about 0.5, 1, 1.5 and 2.5 seconds after the start.
engine::Routine Spawner::SpawnSequence() {
  co_await engine::WaitForSeconds{0.5f};
  ObjectPooler::Instance().SpawnObject("1", RndPosition(), Identity);
  engine::Log::Info("Spawned concrete object 1!");
  co_await engine::WaitForSeconds{0.5f};
  ObjectPooler::Instance().SpawnObject("2", RndPosition(), Identity);
  engine::Log::Info("Spawned concrete object 2!");
  co_await engine::WaitForSeconds{0.5f};
  ObjectPooler::Instance().SpawnObject("3", RndPosition(), Identity);
  engine::Log::Info("Spawned concrete object 3!");
  co_await engine::WaitForSeconds{1};
  for (int i = 0; i < 3; ++i) ObjectPooler::Instance().SpawnRandomObject("cubes", RndPosition(), Identity);
  engine::Log::Info("Spawned three random objects from group cubes!");
}

engine::vec3 Spawner::RndPosition() const {
  // One draw per statement, so the order of the draws is fixed.
  const float up1 = static_cast<float>(engine::Random::Range(-3, 3));
  // Range leaves out its upper bound, so a draw is -3 to 2; the two upward draws together give -6
  // to 4, with the middle values likeliest.
  const float up2 = static_cast<float>(engine::Random::Range(-3, 3));
  const float right = static_cast<float>(engine::Random::Range(-3, 3));
  return GetTransform().Position() + engine::math::Up * (up1 + up2) + engine::math::Right * right;
}

}  // namespace ObjectPoolerDemo
