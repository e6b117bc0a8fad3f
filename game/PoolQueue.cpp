/*
 * Keeps waiting objects in a ring: the oldest sits at head_, and the count_ slots from there,
 * wrapping round, are in use.
 */
#include "PoolQueue.h"

#include "engine/core/Errors.h"

void PoolQueue::Clear() {
  ring_.clear();
  head_ = 0;
  count_ = 0;
}

void PoolQueue::Enqueue(engine::GameObject& object) {
  // Growing first also keeps the modulo below from dividing by zero on an empty ring.
  if (count_ == ring_.size()) Grow();
  // With 8 slots, head_ 6 and count_ 3, the object goes into slot 1.
  ring_[(head_ + count_) % ring_.size()] = &object;
  ++count_;
}

engine::GameObject* PoolQueue::Dequeue() {
  if (count_ == 0) throw engine::Error("Queue empty.");
  engine::Ref<engine::GameObject>& slot = ring_[head_];
  engine::GameObject* object = slot.Get();
  slot.Reset();
  head_ = (head_ + 1) % ring_.size();
  --count_;
  return object;
}

bool PoolQueue::Contains(const engine::GameObject& object) const {
  for (size_t i = 0; i < count_; ++i)
    if (ring_[(head_ + i) % ring_.size()] == &object) return true;
  return false;
}

void PoolQueue::Grow() {
  std::vector<engine::Ref<engine::GameObject>> bigger(ring_.empty() ? 8 : ring_.size() * 2);
  for (size_t i = 0; i < count_; ++i) bigger[i] = ring_[(head_ + i) % ring_.size()];
  ring_ = std::move(bigger);
  head_ = 0;
}
