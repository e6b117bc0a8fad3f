#pragma once
#include <memory>

namespace engine {

// Shared between an object and every handle to it, so a handle can tell that its
// object is gone without touching the freed object.
struct LifeState {
  bool alive = true;
};

// Base of everything a Ref can point to: scene objects, transforms and components.
class Object {
 public:
  Object() : life_(std::make_shared<LifeState>()) {}
  virtual ~Object() { life_->alive = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<LifeState>& Life() const { return life_; }
  bool IsAlive() const { return life_->alive; }

 protected:
  // A part of another object (a transform of its scene object) shares that object's life.
  explicit Object(std::shared_ptr<LifeState> shared) : life_(std::move(shared)) {}
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<LifeState> life_;
};

}  // namespace engine
