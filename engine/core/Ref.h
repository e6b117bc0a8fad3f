#pragma once
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace engine {

// A non-owning handle to an Object that reads as empty once the object is destroyed.
// Every reference from one scene object to another is one of these.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object), life_(object ? LifeOf(object) : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.GetUnchecked()), life_(other.LifeUnchecked()) {}

  // The object, or null when it was never set or has been destroyed.
  T* Get() const { return (ptr_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset() { *this = Ref(); }

  T* GetUnchecked() const { return ptr_; }
  const std::shared_ptr<LifeState>& LifeUnchecked() const { return life_; }

 private:
  static std::shared_ptr<LifeState> LifeOf(T* object) {
    return static_cast<const Object*>(object)->Life();
  }
  T& Deref() const {
    T* p = Get();
    if (!p)
      throw MissingReferenceError(ptr_ ? std::string("The object of type ") + typeid(T).name() +
                                             " has been destroyed but you are still trying to access it."
                                       : std::string("A reference of type ") + typeid(T).name() +
                                             " is not set to an object.");
    return *p;
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeState> life_;
};

}  // namespace engine
