#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace ObjectPoolerDemo {

// Shows the pooler at work: spawns from the pools "1", "2" and "3" one after another, then three
// random objects of the group "cubes", around its own position.
class Spawner : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine SpawnSequence();
  engine::vec3 RndPosition() const;
};

}  // namespace ObjectPoolerDemo
