#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The returned copies of one pool, first in first out. A ring over a vector: once it has held
// as many copies as a level needs, queueing and dequeuing allocate nothing.
class PoolQueue {
 public:
  bool Empty() const { return count_ == 0; }
  size_t Count() const { return count_; }
  void Clear();
  void Enqueue(engine::GameObject& object);
  // The copy queued longest ago; null when it has been destroyed while it waited.
  engine::GameObject* Dequeue();
  bool Contains(const engine::GameObject& object) const;

 private:
  void Grow();

  std::vector<engine::Ref<engine::GameObject>> ring_;
  size_t head_ = 0;
  size_t count_ = 0;
};
